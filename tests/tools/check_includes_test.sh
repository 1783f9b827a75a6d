#!/bin/bash
# The include check on small trees of its own: it passes a clean one and names each planted
# fault, so that a check that passes everything cannot hide behind a clean tree.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {  # a fresh tree: the core, one widget, one front-end, one advert network
  rm -rf "$work/t" && mkdir -p "$work/t/host/sdl" "$work/t/game"
  cd "$work/t"
  for f in object component scene engine clock routine button offline_ads ads; do
    echo '#pragma once' >"host/$f.h"
  done
  echo 'class Button final : public Component {};' >>host/button.h
  echo '#include "host/scene.h"' >>host/engine.h
  echo '#include "host/object.h"' >>host/scene.h
  echo '#include "host/ads.h"' >host/engine.cpp
  echo '#include "host/engine.h"' >host/sdl/frontend.h
  echo '#pragma once' >game/levels.h
}

expect() {  # expect NAME PATTERN: the check fails and says PATTERN
  local output
  if output=$("$check" "$work/t" 2>&1); then
    echo "FAIL $1: the check passed" && exit 1
  fi
  grep -qF "$2" <<<"$output" || { echo "FAIL $1: no '$2' in: $output" && exit 1; }
  echo "ok $1"
}

tree
"$check" "$work/t" || { echo "FAIL: a clean tree is refused" && exit 1; }
echo "ok clean tree"

tree && echo '#include "host/button.h"' >>host/engine.cpp
expect "a widget from a core source" "host/engine.cpp reaches a widget: host/engine.cpp -> host/button.h"

tree && printf '#pragma once\nclass Gauge : public host::Component {};\n' >host/gauge.h &&
  echo '#include "host/gauge.h"' >>host/routine.h
expect "a widget the check was never told of" "host/routine.h reaches a widget: host/routine.h -> host/gauge.h"

tree && echo '#include "host/offline_ads.h"' >>host/object.h
expect "an advert network through headers" \
  "host/engine.h reaches an advert implementation: host/engine.h -> host/scene.h -> host/object.h -> host/offline_ads.h"

tree && echo '#include "host/sdl/frontend.h"' >>host/clock.h
expect "a front-end" "host/clock.h reaches a front-end"

tree && mkdir -p host/web && echo '#include "host/sdl/frontend.h"' >host/web/painter.cpp
expect "one front-end in another" "host/web/painter.cpp includes another front-end: host/sdl/frontend.h"

tree && echo '#include "game/levels.h"' >>host/button.h
expect "the game from host" "host/button.h includes the game layer game/levels.h"

tree && echo '#include "host/engine.h"' >>host/object.h
expect "a cycle" "include cycle: host/"
