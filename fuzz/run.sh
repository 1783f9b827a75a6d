#!/usr/bin/env bash
# fuzz/run.sh [SECONDS]: builds the fuzzers in build/fuzz with clang and runs them for SECONDS
# in all (default 60; half for the line file, a quarter each for the records file and for label
# text laid out by both front-ends), each on a scratch copy of its seed corpus, so the committed
# corpus stays as it is. Findings go to build/fuzz/findings/; the exit status is non-zero when
# there is one.
set -euo pipefail

seconds="${1:-60}"
if [[ ! "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh [SECONDS]" >&2
  exit 2
fi
if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz/run.sh: clang is not installed (apt-get install clang libclang-rt-dev)" >&2
  exit 1
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
findings="$build/findings"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DYARISMA_FUZZ=ON -DYARISMA_TESTS=OFF -DYARISMA_BENCH=OFF -DYARISMA_SDL=OFF >/dev/null
cmake --build "$build" --target line_file_fuzz records_fuzz text_layout_fuzz -j"$(nproc)"
mkdir -p "$findings"

status=0
fuzz() {  # fuzz NAME SECONDS
  local corpus
  corpus="$(mktemp -d)"
  cp "$root"/fuzz/corpus/"${1%_fuzz}"/* "$corpus"/
  "$build/fuzz/$1" -max_total_time="$2" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" || { status=$?; echo "fuzz/run.sh: finding in $findings (replay: $build/fuzz/$1 FILE)" >&2; }
  rm -rf "$corpus"
}
quarter=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
fuzz line_file_fuzz $(( seconds - 2 * quarter > 0 ? seconds - 2 * quarter : 1 ))
fuzz records_fuzz "$quarter"
fuzz text_layout_fuzz "$quarter"
exit "$status"
