#!/usr/bin/env bash
# tools/package_check.sh: what a packager does, checked. Plain Release builds with GCC and with
# clang (no preset, warnings as errors), a terminal-only build, an install into a scratch folder
# whose desktop entry, metainfo, manual page and binary are checked, the icon redrawn and
# compared, then a .deb that lintian must pass without errors or warnings.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package_check: $*" >&2
  exit 1
}
step() { echo "== $*"; }

# configure DIR [cmake options...]: a Release build with only the game in it.
configure() {
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DYARISMA_TESTS=OFF -DYARISMA_BENCH=OFF "$@" >/dev/null
}

step "Release build with GCC, with Debian's hardening flags"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CC=gcc CXX=g++ CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" configure "$work/gcc"
cmake --build "$work/gcc" -j"$jobs" >/dev/null

step "Release build of the game with clang"
CC=clang CXX=clang++ configure "$work/clang"
cmake --build "$work/clang" -j"$jobs" --target yarisma >/dev/null

step "Terminal-only build"
configure "$work/terminal" -DYARISMA_SDL=OFF
cmake --build "$work/terminal" -j"$jobs" --target yarisma >/dev/null
[ -x "$work/terminal/app/yarisma" ] || fail "a build without SDL made no yarisma"

step "Install into a scratch folder"
DESTDIR="$work/root" cmake --install "$work/gcc" >/dev/null
usr="$work/root/usr"
desktop="$usr/share/applications/io.github.yarisma.Yarisma.desktop"
metainfo="$usr/share/metainfo/io.github.yarisma.Yarisma.metainfo.xml"
manual="$usr/share/man/man6/yarisma.6.gz"
for f in "$usr/games/yarisma" "$desktop" "$metainfo" "$manual" \
  "$usr/share/icons/hicolor/scalable/apps/io.github.yarisma.Yarisma.svg" \
  "$usr/share/icons/hicolor/256x256/apps/io.github.yarisma.Yarisma.png" \
  "$usr/share/games/yarisma/ornek-soru.txt" "$usr/share/doc/yarisma/copyright"; do
  [ -f "$f" ] || fail "not installed: ${f#"$work/root"}"
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
# man prints troff's complaints on stderr and still succeeds: any line there is a fault.
warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
version="$(sed -n 's/^project(yarisma VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ "$("$usr/games/yarisma" --version)" = "yarisma $version" ] ||
  fail "the installed yarisma does not say its version $version"
[ "$("$work/terminal/app/yarisma" --version)" = "yarisma $version" ] ||
  fail "the terminal-only yarisma does not run"
# What it cannot do it says in one line, with the exit code of a machine that lacks something.
status=0
"$work/terminal/app/yarisma" --screenshot "$work/x.png" 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/err.txt")" -eq 1 ] && [ ! -e "$work/x.png" ] ||
  fail "the terminal-only yarisma does not refuse --screenshot with one line and exit code 1"

step "Icon matches its drawing"
python3 "$root/tools/icon/make_icon.py" "$work/icons"
diff -r "$work/icons" "$root/data/icons" >/dev/null ||
  fail "data/icons differ from what tools/icon/make_icon.py draws; run it and commit the result"

step "Debian package"
(cd "$work/gcc" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack could not make the .deb"
}
deb="$(ls "$work"/gcc/yarisma_*.deb)"
# Read the control data once: grep -q in a pipe would end dpkg-deb early, and pipefail fails it.
info="$(dpkg-deb --info "$deb")"
grep -q '^ Depends: .*libsdl2' <<<"$info" || fail "the .deb names no libraries it needs"
status=0
report="$(lintian --fail-on error,warning "$deb" 2>&1)" || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
echo "package_check: $(basename "$deb") is ready"
