#!/usr/bin/env bash
# Installs what is missing, builds, stages the game with its bundled data in stage/ and starts it there.
# The player's own files in stage/ (settings "dav.dat", the Hall of Fame "scores.dat", saved games)
# are kept from one run to the next. The game's translations (tarnwick_<language>.qm) go beside the data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --target tarnwick tarnwick_translations
mkdir -p stage
cp build/shell/tarnwick build/translations/tarnwick_*.qm stage/
for f in data/game/*; do
  name=$(basename "$f")
  if [ "$name" = scores.dat ] && [ -e "stage/$name" ]; then continue; fi
  cp -r "$f" stage/
done
cd stage
exec ./tarnwick
