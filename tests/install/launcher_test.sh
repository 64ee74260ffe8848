#!/usr/bin/env bash
# Installs the game into a temporary root as a package would (cmake --install with DESTDIR), starts it
# through the launcher with temporary homes, and checks the player's folder: made whole and linked to
# the shared data on the first start, the player's files kept over a second, newer install, an
# install moved elsewhere still working, and every refusal with its message and nothing changed.
set -euo pipefail
BUILD=$1
T=$(mktemp -d)
chmod 755 "$T"  # the refusals run as an ordinary user when the test runs as root
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  chmod -R u+rwX "$T" 2>/dev/null || true
  rm -rf "$T"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
mkdir -m 700 "$T/rt"
export XDG_RUNTIME_DIR=$T/rt

install_into() { DESTDIR=$1 cmake --install "$BUILD" --prefix /usr >/dev/null; }
install_into "$T/root"
LAUNCHER=$T/root/usr/games/tarnwick
DATA=$(realpath "$T/root/usr/share/games/tarnwick")
GAME=$(realpath "$T/root/usr/libexec/tarnwick/tarnwick")
[ -x "$LAUNCHER" ] && [ -x "$GAME" ] && [ -f "$DATA/scores.dat" ] || fail "the install lacks the launcher, game or data"

# Starts the launcher in the background and waits until the game runs in its place; then checks
# where it runs, lets it load its board and stops it.
# start_game <launcher> <expected folder> [VAR=value...]
start_game() {
  local launcher=$1 folder=$2 game
  shift 2
  game=$(realpath "$(dirname "$launcher")/../libexec/tarnwick/tarnwick")
  env "$@" "$launcher" >"$T/out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 1 200); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$game" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the launcher ended instead of starting the game: $(cat "$T/out")"
    sleep 0.05
  done
  [ "$(readlink "/proc/$pid/exe")" = "$game" ] || fail "the game was not started"
  [ "$(readlink "/proc/$pid/cwd")" = "$(realpath "$folder")" ] || fail "the game runs in $(readlink "/proc/$pid/cwd"), not $folder"
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the game ended at once: $(cat "$T/out")"
  # A picture or background the game could not load is written to error.txt in its folder.
  [ ! -e "$folder/error.txt" ] || fail "the game could not load its files: $(cat "$folder/error.txt")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Every shared file appears in the folder: scores.dat as the player's own copy, the rest as links.
check_linked() {
  local folder=$1 data=$2 f name
  for f in "$data"/*; do
    name=${f##*/}
    if [ "$name" = scores.dat ]; then
      [ -f "$folder/$name" ] && [ ! -L "$folder/$name" ] || fail "$folder/$name is not a copy of its own"
    else
      [ "$(readlink "$folder/$name")" = "$f" ] || fail "$folder/$name is not a link to $f"
    fi
  done
}

# First start: the folder is made and linked, with nothing left over beside it.
H=$T/home
mkdir -p "$H"
DIR=$H/.local/share/tarnwick
start_game "$LAUNCHER" "$DIR" HOME="$H"
check_linked "$DIR" "$DATA"
cmp "$DATA/scores.dat" "$DIR/scores.dat" || fail "scores.dat is not the shipped one"
[ "$(ls -A "$H/.local/share")" = tarnwick ] || fail "left beside the folder: $(ls -A "$H/.local/share")"

# XDG_DATA_HOME names the place of the folder; a relative one is not taken.
start_game "$LAUNCHER" "$T/xdg/tarnwick" HOME="$H" XDG_DATA_HOME="$T/xdg"
check_linked "$T/xdg/tarnwick" "$DATA"
start_game "$LAUNCHER" "$DIR" HOME="$H" XDG_DATA_HOME=relative/xdg

# The player plays: scores, settings, a saved game, a layout of their own and their own tileset in
# place of a shared one.
printf 'my scores' >"$DIR/scores.dat"
printf 'my settings' >"$DIR/dav.dat"
printf 'my game' >"$DIR/evening.sav"
cp "$DATA/twins.lev" "$DIR/mine.lev"
rm "$DIR/garden.til" && printf 'my tileset' >"$DIR/garden.til"
snapshot() { (cd "$DIR" && for f in scores.dat dav.dat evening.sav mine.lev garden.til; do echo "$f $(cksum <"$f")"; done); }
before=$(snapshot)

# A newer version is installed over it: it ships one layout more and one less.
install_into "$T/root"
cp "$DATA/valley.lev" "$DATA/newer.lev"
rm "$DATA/twins.lev"
start_game "$LAUNCHER" "$DIR" HOME="$H"
[ "$(snapshot)" = "$before" ] || fail "the player's files changed over the upgrade"
[ "$(readlink "$DIR/newer.lev")" = "$DATA/newer.lev" ] || fail "the new layout was not linked"
[ ! -L "$DIR/twins.lev" ] || fail "the link to the layout no longer shipped is still there"
[ ! -L "$DIR/garden.til" ] || fail "the player's own tileset was replaced"

# The install moved to another place works from there, and links a new home to the moved data.
mkdir -p "$T/moved"
cp -a "$T/root" "$T/moved/root"
MOVED=$T/moved/root/usr/games/tarnwick
start_game "$MOVED" "$T/home2/.local/share/tarnwick" HOME="$T/home2"
check_linked "$T/home2/.local/share/tarnwick" "$(realpath "$T/moved/root/usr/share/games/tarnwick")"

# Refusals: each runs on a fresh home prepared by a few commands, must end with status 1 and its
# message, start no game and leave the home exactly as it was. Those about permissions run as an
# ordinary user when the test runs as root, for whom nothing is unwritable.
as_player() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}
state() { (cd "$1" && find . -printf '%p %y %m %s %l\n' | sort); }
# refuses <name> <commands preparing the home> <message, @ for the home> <launcher> [player]
refuses() {
  local name=$1 setup=$2 launcher=$4 h=$T/refusal/$1 rc=0 was run=()
  local message=${3//@/$h}
  [ "${5:-}" = player ] && run=(as_player)
  mkdir -p "$h"
  (cd "$h" && eval "$setup")
  was=$(state "$h")
  "${run[@]}" timeout 20 env HOME="$h" "$launcher" >"$T/out" 2>"$T/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "$name: exit status $rc, not 1 ($(cat "$T/err"))"
  grep -qF -- "$message" "$T/err" || fail "$name: message \"$(cat "$T/err")\" lacks \"$message\""
  [ "$(state "$h")" = "$was" ] || fail "$name: the home changed: $(diff <(echo "$was") <(state "$h") || true)"
}
F=.local/share/tarnwick
refuses file-in-place "mkdir -p .local/share && echo x >$F" "@/$F is a file, not a folder" "$LAUNCHER"
refuses link-in-place "mkdir -p .local/share && ln -s /nonexistent/tarnwick $F" \
  "@/$F is a link to /nonexistent/tarnwick, which is not there any more" "$LAUNCHER"
refuses older-link "mkdir -p $F && echo s >$F/scores.dat && ln -s /usr/local/share/games/tarnwick/spire.lev $F/spire.lev" \
  "@/$F/spire.lev is a link to /usr/local/share/games/tarnwick/spire.lev, which is not there any more" "$LAUNCHER"
refuses home-unwritable "chmod 555 ." "cannot make the player's folder @/$F: @/.local/share cannot be written" \
  "$LAUNCHER" player
refuses folder-unwritable "mkdir -p $F && chmod 555 $F" "the player's folder @/$F is not writable" "$LAUNCHER" player
# A shared file that cannot be copied leaves no folder, not even half of one.
chmod 000 "$T/moved/root/usr/share/games/tarnwick/scores.dat"
refuses copy-fails "mkdir -p .local/share && chmod 777 .local/share" "cannot fill the player's folder @/$F" "$MOVED" player
echo "launcher: all checks passed"
