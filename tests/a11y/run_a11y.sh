#!/usr/bin/env bash
# Starts the game on a private virtual X server inside a private D-Bus session with the AT-SPI
# registry, with accessibility on, and runs the AT-SPI client against it. Everything the run
# writes (home, settings, runtime folders, the game's folder) lives in one temporary folder.
# Usage: run_a11y.sh <tarnwick program> <bundled data folder>
set -euo pipefail
game=$(readlink -f "$1")
data=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is missing (package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is missing (package xdotool)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus launcher is missing (package at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  skip "the AT-SPI Python bindings are missing (packages python3-gi and gir1.2-atspi-2.0)"

dir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# A throw-away home, so that no run leaves "accessibility on" behind for the next.
export HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache
export XDG_RUNTIME_DIR=$dir/runtime XDG_DATA_HOME=$dir/home/.local/share GSETTINGS_BACKEND=memory
# The client reads the game's English texts.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The game's folder: one tileset, one background, the empty Hall of Fame and a small layout of
# ten tiles on two layers, the only one, so it is dealt at start.
play=$dir/play
mkdir -p "$play"
cp "$data/garden.til" "$data/garden.f1" "$data/felt.b1" "$data/scores.dat" "$data/rose.b" "$play/"
cp "$here/small.lev" "$play/"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$dir/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

timeout -k 5 150 dbus-run-session -- bash -c '
  set -euo pipefail
  # The first question for the accessibility bus starts it; the registry then starts by itself.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  cd "$1"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$2" >"$3/game.log" 2>&1 &
  game_pid=$!
  status=0
  timeout -k 5 120 /usr/bin/python3 "$4/board_client.py" "$game_pid" "$1" || status=$?
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  if [ "$status" -ne 0 ]; then echo "--- game output"; cat "$3/game.log"; fi
  exit "$status"
' a11y "$play" "$game" "$dir" "$here"
