#!/usr/bin/env bash
# Runs a command on a private virtual X server. Xvfb picks a free display itself (-displayfd), so
# runs side by side never take the same one, and the server is stopped however the command ends.
set -euo pipefail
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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
xvfb_pid=$!
# The display number is written once the server accepts connections.
for _ in $(seq 1 200); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$dir/display") "$@"
