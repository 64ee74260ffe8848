#!/usr/bin/env bash
# Starts the game on virtual X displays of several sizes (and one at device pixel ratio 2) and leaves
# a screenshot of each in build/window-sizes/: maximized on 1920 x 1080, 2560 x 1440 and 1024 x 768,
# full screen on 2560 x 1440, a 640 x 480 client area left so by the player, maximized on a
# 640 x 480 screen (the whole window, menu bar included, on the screen), and maximized on
# 3840 x 2160 at ratio 2.
#   bash scripts/try-window-sizes.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ "${1:-}" = --no-build ]; then shift; else bash scripts/build.sh --target tarnwick; fi
OUT=$BUILD_DIR/window-sizes
mkdir -p "$OUT"
T=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$T"
}
trap cleanup EXIT
mkdir -m 700 "$T/rt"

# shot NAME SCREEN SCALE INI: one run on a fresh display of SCREEN (WxH) with tarnwick.ini INI.
shot() {
  local name=$1 screen=$2 scale=$3 ini=$4
  rm -rf "$T/play" && mkdir "$T/play"
  cp "$BUILD_DIR/shell/tarnwick" data/game/* "$T/play/"
  [ -z "$ini" ] || printf '%b' "$ini" >"$T/play/tarnwick.ini"
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  local display
  read -r display <&3
  (cd "$T/play" && exec env DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$T/rt" ./tarnwick >"$T/game.log" 2>&1) &
  game_pid=$!
  DISPLAY=":$display" xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null
  sleep 4
  DISPLAY=":$display" import -window root -strip "$OUT/$name.png"
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  game_pid=""
  xvfb_pid=""
  echo "$OUT/$name.png"
}

shot maximized-1920x1080 1920x1080 1 ""
shot maximized-2560x1440 2560x1440 1 ""
shot full-screen-2560x1440 2560x1440 1 "[window]\nfullScreen=true\n"
shot maximized-1024x768 1024x768 1 ""
shot client-640x480 800x600 1 "[window]\nmaximized=false\nwidth=640\nheight=480\n"
shot maximized-640x480 640x480 1 ""
shot maximized-3840x2160-ratio2 3840x2160 2 ""
