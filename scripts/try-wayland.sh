#!/usr/bin/env bash
# Runs the game natively under a real Wayland compositor (weston, headless, with its pixel renderer)
# and checks that it comes up: the Qt Wayland platform is used, the game stays running, and the
# compositor's own screenshot shows a dealt board. The screenshot is left in build/wayland/.
#   bash scripts/try-wayland.sh [--no-build]
# TARNWICK_WAYLAND_SCALE=2 runs the compositor's output at scale 2 (the game at device pixel ratio 2).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ "${1:-}" = --no-build ]; then shift; else bash scripts/build.sh --target tarnwick; fi
SCALE=${TARNWICK_WAYLAND_SCALE:-1}
OUT=$BUILD_DIR/wayland
die() { echo "try-wayland: $*" >&2; exit 1; }
command -v weston >/dev/null || die "weston is not installed (scripts/install-deps.sh installs it)"
[ -x "$BUILD_DIR/shell/tarnwick" ] || die "$BUILD_DIR/shell/tarnwick was not built"

work=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=tarnwick-$$
weston_pid=""
game_pid=""
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work" "$runtime"
}
trap cleanup EXIT

# The compositor: a 1280 x 1024 output. --debug lets the screenshot client in; the pixel renderer
# gives real pixels without a GPU. The headless output's --width and --height are its size before
# scaling: at --scale=2 it has 2560 x 2048 pixels (asked for 2560 x 2048 at scale 2, weston makes a
# 5120 x 4096 output that its screenshots show all black).
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --use-pixman --debug \
  --width=1280 --height=1024 --scale="$SCALE" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { cat "$work/weston.log" >&2; die "weston did not start"; }

# The game in a staged copy of its data, on the Wayland platform only (no fallback to X11).
cp "$BUILD_DIR/shell/tarnwick" "$work/"
cp data/game/* "$work/"
(cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
  exec ./tarnwick >"$work/game.log" 2>&1) &
game_pid=$!
sleep 6
kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; die "the game did not keep running under Wayland"; }

mkdir -p "$OUT"
(cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1) ||
  die "the compositor took no screenshot"
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || die "the compositor took no screenshot"
cp "$shot" "$OUT/tarnwick-wayland-scale$SCALE.png"

# A dealt board has hundreds of colours where weston's empty desktop has a handful: count them in
# the middle of the game's window (the compositor places it; with one window it is at the top left).
colours=$(convert "$OUT/tarnwick-wayland-scale$SCALE.png" -crop "$((600 * SCALE))x$((400 * SCALE))+$((200 * SCALE))+$((200 * SCALE))" \
  +repage -format '%k' info:)
echo "try-wayland: game running under Wayland at scale $SCALE, $colours colours in the board area;" \
  "screenshot $OUT/tarnwick-wayland-scale$SCALE.png"
[ "$colours" -gt 200 ] || die "the screenshot shows no dealt board ($colours colours)"
if grep -qi "xcb\|could not connect" "$work/game.log"; then cat "$work/game.log" >&2; die "the game did not use Wayland"; fi
