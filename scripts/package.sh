#!/usr/bin/env bash
# Builds the game, the installer and the uninstaller, and assembles Tarnwick's package:
# build/package/tarnwick-1.0/ (flat: every file the installer moves) and build/package/tarnwick-1.0.tar.gz.
# The player unpacks the tarball anywhere and runs ./setup in the unpacked folder.
# With --no-build the programs already in the build folder are packed as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
VERSION=1.0
NAME=tarnwick-$VERSION
OUT=$BUILD_DIR/package
DIR=$OUT/$NAME

die() { echo "package: $*" >&2; exit 1; }

if [ "${1:-}" != --no-build ]; then
  bash scripts/build.sh --target tarnwick tarnwick_translations setup uninstall
fi
for program in shell/tarnwick setup/setup setup/uninstall/uninstall; do
  [ -x "$BUILD_DIR/$program" ] || die "$BUILD_DIR/$program was not built"
done
[ -d data/game ] || die "data/game is missing"
if find data/game -mindepth 1 -not -type f | grep -q .; then
  die "data/game holds folders or special files; the installer moves plain files only"
fi

rm -rf "$DIR" "$OUT/$NAME.tar.gz"
mkdir -p "$DIR"

# Programs, without their debugging information.
for program in shell/tarnwick setup/setup setup/uninstall/uninstall; do
  strip --strip-debug -o "$DIR/$(basename "$program")" "$BUILD_DIR/$program"
  chmod 755 "$DIR/$(basename "$program")"
done

# The installer's strings (English and every other language) and pictures, the game's translations,
# then the game's data; no name may be taken twice.
cp setup/uninstall2.log setup/uninstall2_*.log setup/art/setup.png setup/art/progress.png setup/art/setup-icon.png \
  setup/art/setup@2x.png setup/art/progress@2x.png setup/art/setup-icon@2x.png "$DIR/"
cp "$BUILD_DIR"/translations/tarnwick_*.qm "$DIR/"
for f in data/game/*; do
  name=$(basename "$f")
  [ ! -e "$DIR/$name" ] || die "data/game/$name clashes with a file of the installer or a translation"
  [ "$name" != package.lst ] || die "data/game/package.lst clashes with the package list"
  cp "$f" "$DIR/$name"
done
chmod -R u+rw,go+r "$DIR"

# The package list: the installer moves or deletes only the files named here.
(cd "$DIR" && { ls -A; echo package.lst; } | LC_ALL=C sort -u > package.lst)

tar --sort=name --owner=0 --group=0 --numeric-owner --mtime='2026-01-01 00:00Z' -C "$OUT" -cf - "$NAME" \
  | gzip -n -9 > "$OUT/$NAME.tar.gz"
echo "package: $DIR ($(wc -l < "$DIR/package.lst") files)"
echo "package: $OUT/$NAME.tar.gz ($(du -h "$OUT/$NAME.tar.gz" | cut -f1))"
