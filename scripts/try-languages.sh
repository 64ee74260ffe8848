#!/usr/bin/env bash
# Starts the game and the installer in German and in Japanese (or the languages given) on a virtual
# display and leaves screenshots in build/languages/: the window, its Game and Options menus, a
# message box, the Hall of Fame, the help page and the installer's first page.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT=$BUILD_DIR/languages
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de ja)
if [ -z "${TRY_LANGUAGES_NO_BUILD:-}" ]; then
  bash scripts/build.sh --target tarnwick tarnwick_translations setup
fi

T=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$T"
}
trap cleanup EXIT
mkdir -p "$OUT"
mkdir -m 700 "$T/rt"

# A display of our own: Xvfb picks a free number and writes it to the pipe.
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <&5 || { echo "try-languages: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number XDG_RUNTIME_DIR=$T/rt SDL_AUDIODRIVER=dummy LANG=C.UTF-8

shot() { sleep 1.5; import -window root -strip "$OUT/$1.png"; echo "try-languages: $OUT/$1.png"; }
key() { xdotool key --clearmodifiers "$@"; }
# Without a window manager nothing gives the window the keyboard back after a dialog: give it first.
menu() { xdotool windowfocus --sync "$window"; sleep 0.3; key "$1"; }

for lang in "${languages[@]}"; do
  # Menu keys of each language: game menu, options menu, undo, Hall of Fame, help.
  case $lang in
    de) keys=(alt+s alt+o alt+r alt+h alt+i) ;;
    *) keys=(alt+g alt+o alt+u alt+f alt+h) ;;
  esac
  play=$T/play-$lang
  mkdir -p "$play"
  cp "$BUILD_DIR/shell/tarnwick" "$BUILD_DIR"/translations/tarnwick_*.qm data/game/* "$play/"
  (cd "$play" && exec env LANGUAGE="$lang" ./tarnwick) &
  game=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game" | head -1)
  sleep 2
  shot "$lang-window"
  menu "${keys[0]}"; shot "$lang-menu-game"; key Escape
  menu "${keys[1]}"; shot "$lang-menu-options"; key Escape
  menu "${keys[2]}"; shot "$lang-message"; key Return
  menu "${keys[3]}"; shot "$lang-hall-of-fame"; key Escape
  menu "${keys[4]}"; shot "$lang-help"; key Escape
  kill "$game"; wait "$game" 2>/dev/null || true; game=

  # The installer's first page, from a package folder of its own.
  pkg=$T/pkg-$lang
  mkdir -p "$pkg"
  cp "$BUILD_DIR/setup/setup" setup/uninstall2*.log setup/art/*.png "$pkg/"
  (cd "$pkg" && ls -A > package.lst)
  (cd "$pkg" && exec env LANGUAGE="$lang" HOME="$T/home-$lang" ./setup) &
  game=$!
  xdotool search --sync --onlyvisible --pid "$game" >/dev/null
  shot "$lang-setup"
  kill "$game"; wait "$game" 2>/dev/null || true; game=
done
