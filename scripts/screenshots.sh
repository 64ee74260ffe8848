#!/usr/bin/env bash
# Takes the screenshots of the game: builds the game, starts it on its bundled
# data on a virtual display of 1024 x 768 and saves dist/screenshots/board.png (a new deal) and
# dist/screenshots/hint.png (the same board with a hint shown).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ "${1:-}" != --on-display ]; then
  bash scripts/build.sh --target tarnwick
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" --on-display
fi

T=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$T"
}
trap cleanup EXIT
mkdir -p "$T/play" dist/screenshots
mkdir -m 700 "$T/rt"
cp "$BUILD_DIR/shell/tarnwick" data/game/* "$T/play/"
(cd "$T/play" && exec env SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$T/rt" ./tarnwick) &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
sleep 2
# Without a window manager nothing gives the window the keyboard; the hint's menu key needs it.
xdotool windowfocus --sync "$window"
import -window root -strip dist/screenshots/board.png
xdotool key alt+t
sleep 1
import -window root -strip dist/screenshots/hint.png
echo "screenshots: dist/screenshots/board.png dist/screenshots/hint.png"
