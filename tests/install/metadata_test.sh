#!/usr/bin/env bash
# The desktop entry and the software-centre metadata pass their validators and name each other, and
# the icon they name is there in every size of the hicolor theme.
set -euo pipefail
dist=$1 icons=$2
desktop-file-validate "$dist/org.tarnwick.Tarnwick.desktop"
appstreamcli validate --no-net --pedantic "$dist/org.tarnwick.Tarnwick.metainfo.xml"
grep -q '<launchable type="desktop-id">org.tarnwick.Tarnwick.desktop</launchable>' \
  "$dist/org.tarnwick.Tarnwick.metainfo.xml"
grep -q '<icon type="stock">tarnwick</icon>' "$dist/org.tarnwick.Tarnwick.metainfo.xml"
grep -qx 'Icon=tarnwick' "$dist/org.tarnwick.Tarnwick.desktop"
for n in 16 32 48 64 128 256 512; do
  file "$icons/${n}x${n}/apps/tarnwick.png" | grep -q "PNG image data, $n x $n, 8-bit/color RGBA" ||
    { echo "icon ${n}x${n} is missing or of another size" >&2; exit 1; }
done
grep -q '<svg ' "$icons/scalable/apps/tarnwick.svg"
