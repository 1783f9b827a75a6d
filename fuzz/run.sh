#!/usr/bin/env bash
# fuzz/run.sh [SECONDS]: builds the line-file fuzzer in build/fuzz with clang and runs it for
# SECONDS (default 60) on a scratch copy of the seed corpus, so the committed corpus stays as it
# is. Findings go to build/fuzz/findings/; the exit status is non-zero when there is one.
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
cmake --build "$build" --target line_file_fuzz -j"$(nproc)"

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/line_file/* "$corpus"/
mkdir -p "$findings"

status=0
"$build/fuzz/line_file_fuzz" -max_total_time="$seconds" -artifact_prefix="$findings/" \
  -print_final_stats=1 "$corpus" || status=$?
if [[ $status -ne 0 ]]; then
  echo "fuzz/run.sh: finding in $findings (replay: $build/fuzz/line_file_fuzz FILE)" >&2
fi
exit "$status"
