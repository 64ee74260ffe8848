#!/usr/bin/env bash
# Builds the game and makes its Debian package with CPack: build/tarnwick_1.0_amd64.deb (installs under
# /usr, the command in /usr/games, dependencies computed from the shared libraries), then checks it with
# lintian. Install it with: sudo apt install ./build/tarnwick_1.0_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
bash scripts/install-deps.sh
bash scripts/build.sh
rm -f "$BUILD_DIR"/tarnwick_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD_DIR"/tarnwick_*.deb)
echo "make-deb: $deb"
dpkg-deb --field "$deb"
lintian --fail-on error --info "$deb"
