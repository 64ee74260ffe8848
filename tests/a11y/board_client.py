#!/usr/bin/python3
"""An AT-SPI client that plays the small layout by keys alone and checks what a screen reader gets.

Reads the board's children (as many as the tiles left, each named with its face), follows every
hint with the cursor, clears the whole layout, and checks the focus and announcement events it
receives on the way. Usage: board_client.py <game pid> <game folder>
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

GAME_PID = int(sys.argv[1])
FOLDER = sys.argv[2]

focus_events = []  # names of the items that took the focus
announcements = []  # texts of the notifications shown
selected_events = []


APP = [None]


def fail(message):
    print("FAIL:", message)
    if APP[0] is not None:
        try:
            for i in range(APP[0].get_child_count()):
                w = APP[0].get_child_at_index(i)
                print("window:", w.get_role_name(), repr(w.get_name()))
                if w.get_role() == Atspi.Role.ALERT:
                    find(w, lambda n: print("  ", n.get_role_name(), repr(n.get_name())) and False)
        except GLib.Error:
            pass
    print("announcements:", announcements)
    print("focus:", focus_events[-10:])
    sys.exit(1)


def pump(seconds):
    """Lets the events that arrived reach the listeners, for about `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, test, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = test()
        if value:
            return value
    fail("timed out waiting for " + what)


def on_event(event):
    try:
        source = event.source
        role = source.get_role()
        name = source.get_name() or ""
    except GLib.Error:
        return
    if event.type.startswith("focus") or event.type == "object:state-changed:focused":
        if event.type.startswith("focus") or event.detail1 == 1:
            if role == Atspi.Role.LIST_ITEM:
                focus_events.append(name)
    elif event.type == "object:state-changed:showing":
        if role == Atspi.Role.NOTIFICATION and event.detail1 == 1:
            announcements.append(name)
    elif event.type == "object:state-changed:selected" and event.detail1 == 1:
        selected_events.append(name)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=5, capture_output=True)


def key(name):
    xdo("key", "--delay", "30", name)
    pump(0.15)


def find(node, test, depth=0):
    if node is None or depth > 8:
        return None
    try:
        if test(node):
            return node
        for i in range(node.get_child_count()):
            hit = find(node.get_child_at_index(i), test, depth + 1)
            if hit is not None:
                return hit
    except GLib.Error:
        return None
    return None


def the_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == GAME_PID:
                return app
        except GLib.Error:
            continue
    return None


def children(board):
    board.clear_cache()
    return [board.get_child_at_index(i) for i in range(board.get_child_count())]


def tiles_left_in_title(app):
    """The tiles left as the main window's title shows them ("... 8/8")."""
    app.clear_cache()
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        match = re.search(r"SCORE .* (\d+)/(\d+)\s*$", (window.get_name() or "") if window else "")
        if match:
            return int(match.group(1))
    return None


def place(text):
    """The "layer L, row R, column C" part of a tile's name or of a hint."""
    match = re.search(r"layer \d+, row \d+, column \d+", text)
    return match.group(0) if match else None


def main():
    Atspi.set_timeout(3000, 10000)
    listener = Atspi.EventListener.new(on_event)
    for kind in ("focus:", "object:state-changed:focused", "object:state-changed:showing",
                 "object:state-changed:selected"):
        listener.register(kind)

    app = wait_for("the game on the accessibility bus", the_app, 20)
    APP[0] = app
    board = wait_for("the board", lambda: find(app, lambda n: n.get_role() == Atspi.Role.LIST
                                               and n.get_name() == "Board"), 10)
    faces = []
    with open(FOLDER + "/garden.til", encoding="latin-1") as til:
        for line in til.readlines()[1:]:
            parts = line.split(None, 4)
            if len(parts) == 5:
                faces.append(parts[4].strip())

    # The children are the tiles left, each named with its face.
    left = wait_for("the tiles left in the title", lambda: tiles_left_in_title(app), 5)
    tiles = children(board)
    if len(tiles) != left or left != 10:
        fail("%d children for %d tiles left" % (len(tiles), left))
    for tile in tiles:
        name = tile.get_name()
        if not any(name.startswith(face + ", ") for face in faces):
            fail("no face in the name " + repr(name))
        if not re.search(r", (free|covered|no open side), layer \d+, row \d+, column \d+$", name):
            fail("no status and place in " + repr(name))
    print("children:", [t.get_name() for t in tiles])

    windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(GAME_PID)],
                             check=True, timeout=10, capture_output=True, text=True).stdout.split()
    window = windows[0]
    xdo("windowfocus", "--sync", window)
    xdo("mousemove", "--window", window, "5", "5")
    pump(0.3)

    key("Home")
    wait_for("the focus on a tile", lambda: focus_events, 3)

    for round_ in range(5):
        before = len(children(board))
        hints = len([a for a in announcements if a.startswith("Hint: ")])
        key("h")
        hint = wait_for("the hint's announcement",
                        lambda: [a for a in announcements if a.startswith("Hint: ")][hints:], 3)[0]
        first, second = re.findall(r"layer \d+, row \d+, column \d+", hint)
        wait_for("the cursor on the hint's first tile", lambda: focus_events and place(focus_events[-1]) == first, 3)
        key("space")
        wait_for("the selection", lambda: announcements and announcements[-1].startswith("Selected "), 3)
        for _ in range(10):
            if place(focus_events[-1]) == second:
                break
            key("Tab")
        if place(focus_events[-1]) != second:
            fail("Tab never reached the hint's second tile " + second)
        key("space")
        wait_for("the pair's announcement",
                 lambda: any(a.startswith("Pair taken: ") for a in announcements[-3:]), 3)
        wait_for("two children fewer", lambda: len(children(board)) == before - 2, 3)
        print("round", round_ + 1, "hint:", hint, "children left:", before - 2)
        if before == 2:
            break
        title = wait_for("the title's count", lambda: tiles_left_in_title(app) == before - 2, 3)
        if not title:
            fail("the title does not show %d tiles left" % (before - 2))

    wait_for("the end of the game", lambda: any("Board cleared. You won" in a for a in announcements), 3)
    # The messages of the won game, the name entry and the Hall of Fame: each answered by keys.
    for _ in range(12):
        pump(0.4)
        dialog = find(app, lambda n: n.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT)
                      and n.get_state_set().contains(Atspi.StateType.SHOWING))
        if dialog is None:
            break
        entry = find(dialog, lambda n: n.get_role() == Atspi.Role.TEXT
                     and n.get_state_set().contains(Atspi.StateType.FOCUSED))
        if entry is not None:
            xdo("type", "--delay", "30", "Kim")
        key("Return")
    if len(children(board)) != 0:
        fail("the board is not empty")
    if len([a for a in announcements if a.startswith("Pair taken: ")]) != 5:
        fail("the five pairs were not all announced")
    if len(set(focus_events)) < 3:
        fail("too few focus events")
    print("focus events:", len(focus_events), "announcements:", announcements)
    print("PASS")


main()
