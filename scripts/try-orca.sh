#!/usr/bin/env bash
# Lets the screen reader Orca read the game on a virtual display: starts the game with accessibility
# on, Orca against it with a debug log, moves over the board with keys, and prints what Orca would
# have spoken (its "SPEECH OUTPUT" lines). Installs Orca (without recommended packages) if missing.
# The full log stays in build/a11y/orca-debug.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
if ! command -v orca >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends orca
fi
bash scripts/install-deps.sh
bash scripts/build.sh --target tarnwick
mkdir -p build/a11y

dir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
export HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache
export XDG_RUNTIME_DIR=$dir/runtime XDG_DATA_HOME=$dir/home/.local/share GSETTINGS_BACKEND=memory
export SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$dir/play" "$dir/orca"
mkdir -m 700 "$XDG_RUNTIME_DIR"
data=$root/data/game
cp "$data/garden.til" "$data/garden.f1" "$data/felt.b1" "$data/scores.dat" "$data/rose.b" "$dir/play/"
cp "$root/tests/a11y/small.lev" "$dir/play/"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$dir/display")

timeout -k 5 120 dbus-run-session -- bash -c '
  set -u
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  (cd "$1/play" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$2" >"$1/game.log" 2>&1) &
  game=$!
  sleep 3
  orca --replace -u "$1/orca" --debug-file "$1/orca.log" >/dev/null 2>&1 &
  orca=$!
  sleep 6
  window=$(timeout 5 xdotool search --onlyvisible --pid "$game" | head -1)
  timeout 5 xdotool windowfocus --sync "$window"
  # Orca first reads the window it finds focused; the keys come once it has.
  sleep 3
  for key in Home Right Right Down Page_Down Page_Up Tab h space s; do
    timeout 5 xdotool key "$key"
    sleep 1.5
  done
  # A quick run of announcements: each must be spoken with its own text.
  timeout 5 xdotool key --delay 60 s h s
  sleep 4
  kill "$orca" "$game" 2>/dev/null
  wait "$orca" "$game" 2>/dev/null
  exit 0
' orca-check "$dir" "$root/build/shell/tarnwick"
cp "$dir/orca.log" build/a11y/orca-debug.log
grep -a "SPEECH OUTPUT" build/a11y/orca-debug.log || echo "Orca logged no speech output" >&2
