#!/bin/bash
# Keeps host/'s include arrows pointing one way. Fails, naming each offending chain, when
#   - a core file of the engine (object, component, scene, engine, clock, routine) reaches,
#     directly or through the headers it includes, a widget, a front-end or an advert
#     implementation: the core runs any of them and knows none;
#   - a file in host/ includes the game's layers (game/, content/, ads/, ui/, scenes/, app/,
#     tools/, tests/): the engine has no game knowledge;
#   - a front-end includes another front-end's files: what they share lives in host/ (drawing
#     helpers in host/draw/);
#   - headers in host/ include each other in a cycle.
# Usage: tools/check_includes.sh [source root]   (default: the tree this script is in)
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

core='^host/(object|component|scene|engine|clock|routine)\.(h|cpp)$'
# A widget is any component of host/ a scene can put on its objects: a header outside the core
# that declares a Component subclass. The advert implementations are the networks behind
# host/ads.h.
widgets=$(grep -lE 'public[[:space:]]+(host::)?Component\b' host/*.h 2>/dev/null |
  grep -vE "$core" | sed 's/[.]/[.]/g' | paste -sd'|' || true)
widgets="^(${widgets:-no widget})\$"
frontends='^host/(sdl|terminal|headless|web)/'
ad_implementations='^(host/offline_ads\.h|tests/support/)'
game_layers='^(game|content|ads|ui|scenes|app|tools|tests)/'

# One line per arrow: "file included", for quoted includes of files that exist in the tree.
dirs=()
for d in host tests/support; do [ -d "$d" ] && dirs+=("$d"); done
edges=$(
  find "${dirs[@]}" -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
    { grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$file" || true; } |
      sed -E 's/^[^"]*"([^"]+)".*/\1/' | while read -r included; do
        if [ -f "$included" ]; then printf '%s %s\n' "$file" "$included"; fi
      done
  done
)

printf '%s\n' "$edges" | awk -v core="$core" -v widgets="$widgets" -v frontends="$frontends" \
  -v ads="$ad_implementations" -v game="$game_layers" '
  NF == 2 { out[$1] = out[$1] " " $2; files[$1] = 1; files[$2] = 1 }

  function forbidden(f) {
    if (f ~ widgets) return "a widget"
    if (f ~ frontends) return "a front-end"
    if (f ~ ads) return "an advert implementation"
    return ""
  }

  # Breadth first from `start`, so the chain printed is a shortest one.
  function reach(start,    queue, head, tail, seen, from, f, n, list, i, to, what, chain, c) {
    head = 0; tail = 0; queue[tail++] = start; seen[start] = 1
    while (head < tail) {
      f = queue[head++]
      n = split(out[f], list, " ")
      for (i = 1; i <= n; i++) {
        to = list[i]
        if (to in seen) continue
        seen[to] = 1; from[to] = f
        what = forbidden(to)
        if (what != "") {
          chain = to
          for (c = f; c != start; c = from[c]) chain = c " -> " chain
          printf "%s reaches %s: %s -> %s\n", start, what, start, chain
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
    for (f in files) if (f ~ core) reach(f)
    for (f in files) {
      if (f !~ /^host\//) continue
      own = ""
      if (f ~ frontends) { own = f; sub(/^host\//, "", own); sub(/\/.*/, "", own) }
      n = split(out[f], list, " ")
      for (i = 1; i <= n; i++) {
        if (list[i] ~ game) {
          printf "%s includes the game layer %s\n", f, list[i]
          failed = 1
        }
        if (own != "" && list[i] ~ frontends && index(list[i], "host/" own "/") != 1) {
          printf "%s includes another front-end: %s\n", f, list[i]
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
