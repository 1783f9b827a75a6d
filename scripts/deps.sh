#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need; only the missing ones.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev
  libfontconfig-dev fonts-dejavu-core
  libncurses-dev tmux xvfb xauth
  nlohmann-json3-dev
  clang libclang-rt-14-dev
  python3 desktop-file-utils appstream man-db lintian dpkg-dev fakeroot file gzip
  emscripten node-acorn python3-fonttools python3-brotli imagemagick chromium nodejs
  apktool zipalign apksigner aapt android-framework-res default-jdk-headless
  strip-nondeterminism dexdump unzip
)
# npm drives the browser tests; a Node.js from elsewhere brings its own, which Debian's would
# clash with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "yarisma: these Debian packages are missing and apt-get is not here: ${missing[*]}" >&2
  exit 1
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
