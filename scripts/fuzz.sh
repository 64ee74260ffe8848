#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one, seeded with the bundled data files and
# the kept regression cases. FUZZ_SECONDS (default 10) bounds each run; FUZZ_RUNS bounds executions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNWICK_FUZZ=ON -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF >/dev/null
# Only the targets whose room library exists yet (fuzz/CMakeLists.txt skips the others).
targets=$(cmake --build "$BUILD_DIR" --target help | sed -n 's/^\(fuzz_[a-z0-9_]*\): .*/\1/p' | tr '\n' ' ')
cmake --build "$BUILD_DIR" --target $targets 2>&1 | tail -3
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
seconds=${FUZZ_SECONDS:-10}
status=0
for bin in "$BUILD_DIR"/fuzz/fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  name=$(basename "$bin")
  corpus=$(mktemp -d)
  # Seeds: the bundled files the reader is meant for, and every kept regression case.
  case "$name" in
    *layout*)   cp data/game/*.lev "$corpus"/ 2>/dev/null || true ;;
    *tileset*)  cp data/game/*.til "$corpus"/ 2>/dev/null || true ;;
    *jpeg*)     cp data/game/*.b1 data/game/*.f1 "$corpus"/ 2>/dev/null || true ;;
    *score*)    cp data/game/scores.dat "$corpus"/ 2>/dev/null || true ;;
    *strings*)  cp setup/*.log data/game/uninstall2.log "$corpus"/ 2>/dev/null || true ;;
    *manifest*) (ls -A data/game; echo package.lst) > "$corpus/bundled_list" ;;
  esac
  [ -d "fuzz/regressions/$name" ] && cp "fuzz/regressions/$name"/* "$corpus"/ 2>/dev/null || true
  [ -d "fuzz/seeds/$name" ] && cp "fuzz/seeds/$name"/* "$corpus"/ 2>/dev/null || true
  echo "== $name (${seconds}s)"
  # Crash inputs land in the source folder, even for targets that change their working directory.
  if ! "$bin" -max_total_time="$seconds" ${FUZZ_RUNS:+-runs=$FUZZ_RUNS} -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$PWD/" "$corpus" 2>"$corpus.log"; then
    status=1
    tail -40 "$corpus.log"
  else
    grep -E 'stat::number_of_executed_units|cov:' "$corpus.log" | tail -2
  fi
  rm -rf "$corpus" "$corpus.log"
done
exit $status
