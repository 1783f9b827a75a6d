#!/bin/bash
# The include check on small trees of its own: it passes a clean one and names each planted
# fault, so that a check that passes everything cannot hide behind a clean tree.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check_includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {  # a fresh tree: the core, one widget, one front-end, one advert network
  rm -rf "$work/t" && mkdir -p "$work/t/host/"{core,services,widgets,sdl} "$work/t/game"
  cd "$work/t"
  for f in core/object core/component core/scene core/engine core/clock core/routine \
    widgets/button services/offline_ads services/ads; do
    echo '#pragma once' >"host/$f.h"
  done
  echo 'class Button final : public Component {};' >>host/widgets/button.h
  echo '#include "host/core/scene.h"' >>host/core/engine.h
  echo '#include "host/core/object.h"' >>host/core/scene.h
  echo '#include "host/services/ads.h"' >host/core/engine.cpp
  echo '#include "host/core/engine.h"' >host/sdl/frontend.h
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

tree && echo '#include "host/widgets/button.h"' >>host/core/engine.cpp
expect "a widget from a core source" "host/core/engine.cpp (core) includes host/widgets/button.h of the higher layer widgets"

tree && echo '#include "host/widgets/button.h"' >>host/services/ads.h
expect "an arrow back up" "host/services/ads.h (services) includes host/widgets/button.h of the higher layer widgets"

tree && printf '#pragma once\nclass Gauge : public host::Component {};\n' >host/core/gauge.h
expect "a component below the widgets" "host/core/gauge.h declares a component below the widgets"

tree && echo '#pragma once' >host/stray.h
expect "a file outside the layers" "host/stray.h lies outside the layer folders"

tree && echo '#include "host/services/offline_ads.h"' >>host/core/object.h
expect "an advert network through headers" \
  "host/core/engine.h reaches an advert network: host/core/engine.h -> host/core/scene.h -> host/core/object.h -> host/services/offline_ads.h"

tree && echo '#include "host/sdl/frontend.h"' >>host/core/clock.h
expect "a front-end" "host/core/clock.h (core) includes host/sdl/frontend.h of the higher layer sdl"

tree && mkdir -p host/web && echo '#include "host/sdl/frontend.h"' >host/web/painter.cpp
expect "one front-end in another" "host/web/painter.cpp includes another front-end: host/sdl/frontend.h"

tree && echo '#include "game/levels.h"' >>host/widgets/button.h
expect "the game from host" "host/widgets/button.h includes the game layer game/levels.h"

tree && echo '#include "host/core/engine.h"' >>host/core/object.h
expect "a cycle" "include cycle: host/"
