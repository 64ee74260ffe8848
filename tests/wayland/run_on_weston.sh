#!/usr/bin/env bash
# Runs a command as a client of a private headless Wayland compositor (weston with its pixel
# renderer), in a runtime directory of its own so that runs side by side never share a socket.
# Exits 77 (a skip for ctest) when weston is not installed.
set -euo pipefail
if ! command -v weston >/dev/null; then
  echo "weston is not installed (scripts/install-deps.sh installs it): the Wayland tests are skipped" >&2
  exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=tarnwick-test-$$
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --use-pixman \
  --width=1280 --height=1024 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 200); do
  [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "weston opened no socket" >&2; cat "$runtime/weston.log" >&2; exit 1; }
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
