#!/bin/bash
# Keeps host/'s include arrows pointing one way. host/ is in layer folders, lowest first:
#   services   the platform's services behind small interfaces (log, random, audio, store, ...)
#   core       objects, components, scenes, the frame, the clock, routines; holds the services
#   widgets    the components a scene puts on its objects
#   draw       drawing helpers and the adverts' places, shared by the painters
#   input      keys, taps and what they reach
#   headless, sdl, terminal, web: the front-ends, each the only one knowing its library
# Fails, naming each offending file or chain, when
#   - a file of host/ lies outside the layer folders;
#   - a file includes a file of a higher layer (an arrow back up);
#   - a front-end includes another front-end's files: what they share lives in a lower layer;
#   - a core file reaches, directly or through the headers it includes, an advert network (an
#     implementation of host/services/ads.h): the core runs any network and knows none;
#   - a header outside widgets/ and above declares a Component subclass: a scene's components
#     are widgets, and the layers under them know none;
#   - a file in host/ includes the game's layers (game/, content/, ads/, ui/, scenes/, app/,
#     tools/, tests/): the engine has no game knowledge;
#   - headers in host/ include each other in a cycle.
# Usage: tools/check_includes.sh [source root]   (default: the tree this script is in)
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

layers='services core widgets draw input headless sdl terminal web'
ad_networks='^(host/services/offline_ads\.h|tests/support/)'
game_layers='^(game|content|ads|ui|scenes|app|tools|tests)/'
# Headers that declare a component where a component has no business.
misplaced=$(grep -lE 'public[[:space:]]+(host::)?Component\b' \
  $(find host/services host/core -name '*.h' 2>/dev/null) /dev/null 2>/dev/null | paste -sd' ' || true)

# One line per arrow: "file included", for quoted includes of files that exist in the tree.
dirs=()
for d in host tests/support; do [ -d "$d" ] && dirs+=("$d"); done
edges=$(
  find "${dirs[@]}" \( -name '*.h' -o -name '*.cpp' \) | sort | while read -r file; do
    printf '%s\n' "$file"
    { grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$file" || true; } |
      sed -E 's/^[^"]*"([^"]+)".*/\1/' | while read -r included; do
        if [ -f "$included" ]; then printf '%s %s\n' "$file" "$included"; fi
      done
  done
)

printf '%s\n' "$edges" | awk -v layer_list="$layers" -v ads="$ad_networks" -v game="$game_layers" \
  -v misplaced="$misplaced" '
  BEGIN {
    n = split(layer_list, names, " ")
    for (i = 1; i <= n; i++) rank[names[i]] = (i <= 5 ? i : 6)
  }
  NF >= 1 { files[$1] = 1 }
  NF == 2 { out[$1] = out[$1] " " $2; files[$2] = 1 }

  function folder(f,    parts) {  # the layer folder of a host file, "" outside one
    if (split(f, parts, "/") < 3 || parts[1] != "host") return ""
    return (parts[2] in rank) ? parts[2] : ""
  }

  # Breadth first from `start`, so the chain printed is a shortest one.
  function reach(start,    queue, head, tail, seen, from, f, n, list, i, to, chain, c) {
    head = 0; tail = 0; queue[tail++] = start; seen[start] = 1
    while (head < tail) {
      f = queue[head++]
      n = split(out[f], list, " ")
      for (i = 1; i <= n; i++) {
        to = list[i]
        if (to in seen) continue
        seen[to] = 1; from[to] = f
        if (to ~ ads) {
          chain = to
          for (c = f; c != start; c = from[c]) chain = c " -> " chain
          printf "%s reaches an advert network: %s -> %s\n", start, start, chain
          failed = 1
          continue
        }
        if (to ~ /\.h$/) queue[tail++] = to
      }
    }
  }

  # Depth first over headers; a header met again while still open closes a cycle.
  function visit(f,    n, list, i, to, j, cycle) {
    state[f] = 1; stack[++depth] = f
    n = split(out[f], list, " ")
    for (i = 1; i <= n; i++) {
      to = list[i]
      if (to !~ /^host\/.*\.h$/) continue
      if (state[to] == 1) {
        cycle = to
        for (j = depth; stack[j] != to; j--) cycle = stack[j] " -> " cycle
        printf "include cycle: %s -> %s\n", to, cycle
        failed = 1
      } else if (state[to] == 0) {
        visit(to)
      }
    }
    depth--; state[f] = 2
  }

  END {
    failed = 0
    m = split(misplaced, wrong, " ")
    for (i = 1; i <= m; i++) {
      printf "%s declares a component below the widgets: it belongs in host/widgets/\n", wrong[i]
      failed = 1
    }
    for (f in files) {
      if (f !~ /^host\//) continue
      own = folder(f)
      if (own == "") {
        printf "%s lies outside the layer folders of host/\n", f
        failed = 1
        continue
      }
      if (own == "core") reach(f)
      n = split(out[f], list, " ")
      for (i = 1; i <= n; i++) {
        to = list[i]
        if (to ~ game) {
          printf "%s includes the game layer %s\n", f, to
          failed = 1
          continue
        }
        theirs = folder(to)
        if (theirs == "" || theirs == own) continue
        if (rank[theirs] > rank[own]) {
          printf "%s (%s) includes %s of the higher layer %s\n", f, own, to, theirs
          failed = 1
        } else if (rank[theirs] == 6) {
          printf "%s includes another front-end: %s\n", f, to
          failed = 1
        }
      }
    }
    for (f in files) if (f ~ /^host\/.*\.h$/ && state[f] == 0) visit(f)
    exit failed
  }
' && exit 0
echo "check_includes: host/ include rules broken (see above); tools/check_includes.sh says why" >&2
exit 1
