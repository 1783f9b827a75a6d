#!/usr/bin/env bash
# tools/soak.sh [GAMES] [SEED] [PRESET]: builds the play bot in PRESET (default: asan, so that
# AddressSanitizer and UndefinedBehaviorSanitizer watch every frame) and plays GAMES games
# (default 2000) from SEED (default 1). Exits non-zero on the first broken rule, with the seed,
# the step and the command that replays it.
set -euo pipefail

games="${1:-2000}"
seed="${2:-1}"
preset="${3:-asan}"
if [[ ! "$games" =~ ^[0-9]+$ || ! "$seed" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/soak.sh [GAMES] [SEED] [PRESET]" >&2
  exit 2
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target playbot -j"$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "build/$preset/tools/playbot/playbot" --games "$games" --seed "$seed"
