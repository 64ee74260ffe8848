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
# The licences: GPL-3.0-or-later for the project, CC0-1.0 for the metadata, named the same way in the
# metadata and in Debian's machine-readable copyright file, with the licence text at the root; and no
# web address, since the project has none.
root=$dist/..
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$dist/org.tarnwick.Tarnwick.metainfo.xml"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$dist/org.tarnwick.Tarnwick.metainfo.xml"
head -n 1 "$dist/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
grep -qx 'License: GPL-3+' "$dist/copyright"
grep -qx 'License: CC0-1.0' "$dist/copyright"
cmp -s "$root/COPYING" /usr/share/common-licenses/GPL-3 ||
  { echo "COPYING is not the text of the GNU GPL version 3" >&2; exit 1; }
if grep -n '<url\|https\?://[^ ]*tarnwick' "$dist/org.tarnwick.Tarnwick.metainfo.xml" "$dist/copyright" \
   "$dist/CMakeLists.txt" "$dist"/*.desktop; then
  echo "a web address of the project is named above, but the project has none" >&2; exit 1
fi
# Every language the game is translated into names and describes it in the desktop entry and the metadata.
for lang in de fr es it pt_BR pl ru ja zh_CN; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$dist/org.tarnwick.Tarnwick.desktop" ||
      { echo "the desktop entry has no $key[$lang]" >&2; exit 1; }
  done
  for tag in name summary p li; do
    grep -q "<$tag xml:lang=\"$lang\">" "$dist/org.tarnwick.Tarnwick.metainfo.xml" ||
      { echo "the metadata has no <$tag xml:lang=\"$lang\">" >&2; exit 1; }
  done
done
