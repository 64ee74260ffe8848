#!/usr/bin/env bash
# Tries the package as a player would, on a virtual display: unpacks build/package/tarnwick-1.0.tar.gz
# into a temporary home, clicks through setup's pages with xdotool, checks that the installed game
# starts and that the package folder is cleaned away, then runs the uninstaller. Screenshots go to
# build/package/trial/. Run scripts/package.sh first. DISPLAY_NUMBER picks the display (default 17).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TARBALL=${BUILD_DIR:-build}/package/tarnwick-1.0.tar.gz
SHOTS=$ROOT/${BUILD_DIR:-build}/package/trial
[ -f "$TARBALL" ] || { echo "try-package: $TARBALL is missing; run scripts/package.sh" >&2; exit 1; }
export DISPLAY=:${DISPLAY_NUMBER:-17}

T=$(mktemp -d)
pids=()
cleanup() {
  # Programs first, the display last.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; sleep 0.2; done
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$T"
}
trap cleanup EXIT
rm -rf "$SHOTS" && mkdir -p "$SHOTS"
mkdir -p "$T"/{home,data,config,reg,tmp,dl,rt} && chmod 700 "$T/rt"
tar -C "$T/dl" -xzf "$TARBALL"
run() {  # only inside a subshell: it becomes the program
  exec env HOME="$T/home" XDG_DATA_HOME="$T/data" XDG_CONFIG_HOME="$T/config" PAKRUN_REGISTRY_ROOT="$T/reg" \
      TMPDIR="$T/tmp" XDG_RUNTIME_DIR="$T/rt" SDL_AUDIODRIVER=dummy "$@"
}

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The window's position and the size of one dialog unit, from the page's own size (290 units wide).
window_xy() { xwininfo -root -tree | grep "\"$1\":" | head -1 | sed -E 's/.* ([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+) .*/\3 \4 \1 \2/'; }
wait_window() {
  for _ in $(seq 1 50); do xwininfo -root -tree | grep -q "\"$1\":" && return 0; sleep 0.1; done
  echo "try-package: no window \"$1\"" >&2; import -window root "$SHOTS/failed.png"; exit 1
}
# click "title" x y w h units_across units_down: the centre of a control given in dialog units.
click() {
  read -r wx wy ww wh < <(window_xy "$1")
  local x=$(( wx + ($2 + $4 / 2) * ww / $6 )) y=$(( wy + ($3 + $5 / 2) * wh / $7 ))
  xdotool mousemove "$x" "$y" click 1
}
shot() { sleep 0.4; import -window root "$SHOTS/$1.png"; }

(cd "$T/dl/tarnwick-1.0" && run ./setup) &
pids+=($!)
wait_window "Install Tarnwick";                    shot 1-welcome
click "Install Tarnwick" 173 162 50 14 290 183
wait_window "Destination folder";                  shot 2-destination
click "Destination folder" 173 162 50 14 290 183
wait_window "Desktop Shortcut and Menu Options";   shot 3-shortcuts
click "Desktop Shortcut and Menu Options" 173 162 50 14 290 183

DEST="$T/home/.local/opt/Tarnwick"
for _ in $(seq 1 100); do pgrep -f "^$DEST/tarnwick" >/dev/null && break; sleep 0.1; done
game=$(pgrep -f "^$DEST/tarnwick" || true)
[ -n "$game" ] || { echo "try-package: the installed game did not start" >&2; import -window root "$SHOTS/failed.png"; exit 1; }
pids+=("$game")
sleep 2; shot 4-game
for _ in $(seq 1 50); do [ -e "$T/dl/tarnwick-1.0" ] || break; sleep 0.2; done
echo "try-package: game running from $DEST (pid $game)"
echo "try-package: installed $(ls "$DEST" | wc -l) files; uninst.log has $(wc -l < "$DEST/uninst.log") lines"
echo "try-package: package folder $([ -e "$T/dl/tarnwick-1.0" ] && echo STILL THERE || echo removed)"
echo "try-package: shortcuts: $(cd "$T" && find data home/Desktop -name '*.desktop' | tr '\n' ' ')"
kill "$game" 2>/dev/null || true; sleep 0.5; kill -9 "$game" 2>/dev/null || true

(cd "$DEST" && run ./uninstall) &
pids+=($!)
wait_window "Uninstall Tarnwick"; shot 5-uninstall-question
read -r wx wy ww wh < <(window_xy "Uninstall Tarnwick")
xdotool mousemove $(( wx + ww - 128 )) $(( wy + wh - 14 )) click 1   # Yes
sleep 1; shot 6-uninstall-done
echo "try-package: left after uninstall: $(cd "$T" && find home/.local/opt data home/Desktop -mindepth 1 | tr '\n' ' ')"
