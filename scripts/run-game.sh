#!/usr/bin/env bash
# Installs what is missing, builds, stages the game with its bundled data in stage/ and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
rm -rf stage && mkdir -p stage
if [ -x build/shell/tarnwick ]; then
  cp build/shell/tarnwick stage/
  cp -r data/game/. stage/ 2>/dev/null || true
  cd stage && exec ./tarnwick
else
  echo "The game window is not built yet; running the test suites instead."
  exec ctest --test-dir build --output-on-failure
fi
