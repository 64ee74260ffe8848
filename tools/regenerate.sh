#!/usr/bin/env bash
# Builds the generators and rewrites every generated data file under data/ (run after changing a tool,
# then commit the tool together with its output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target make_layouts --target make_sounds --target make_tilesets --target make_pictures --target make_side_texture --target make_icons --target content_report
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p data/game data/resources
build/tools/make_layouts data/game
build/tools/make_sounds data/game
build/tools/make_tilesets data/game
build/tools/make_pictures data/game data/resources
build/tools/make_side_texture data/resources/side146.png
build/tools/make_icons data/icons/hicolor tarnwick
# The figures the content tests hold the pictures to: faces apart in greys, background contrast.
build/tools/content_report data/game data/resources
