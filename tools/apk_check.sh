#!/usr/bin/env bash
# Checks the Android package of a web build folder (default build/web, after its `apk` target):
# the signature, what Android reads from the manifest, the assets against the site, the module
# stored, the size, the code through a disassembler and back, every platform call the smali
# makes listed in docs/ANDROID.md, and two builds of this commit in two build folders, signed
# with one key, being the same bytes.
#   tools/apk_check.sh [BUILD_DIR]
# Prints PASS or FAIL per check; exits 1 on any FAIL, or when the Android tools are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/web}

missing=()
for tool in apksigner aapt apktool baksmali smali dexdump keytool unzip cmp identify python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "apk_check: cannot check the Android package without ${missing[*]}; scripts/deps.sh installs them" >&2
  exit 1
fi
version=$(sed -n 's/^project(yarisma VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
apk=$build/yarisma-$version.apk
if [ ! -f "$apk" ]; then
  echo "apk_check: no $apk; build it with cmake --build --preset web --target apk" >&2
  exit 1
fi
IFS=. read -r major minor patch <<<"$version"
code=$((major * 10000 + minor * 100 + patch))
package=io.github.yarisma

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
check() {  # check NAME COMMAND...: PASS when the command succeeds
  local name=$1
  shift
  if "$@" >"$work/out" 2>&1; then
    echo "PASS $name"
  else
    echo "FAIL $name"
    sed 's/^/    /' "$work/out" | head -20
    status=1
  fi
}

check "apksigner verify" apksigner verify "$apk"

aapt dump badging "$apk" >"$work/badging"
badging_holds() {
  grep -qx "package: name='$package' versionCode='$code' versionName='$version'.*" "$work/badging" &&
    grep -qx "application-label:'Bilgi Yarışması'" "$work/badging" &&
    grep -qx "launchable-activity: name='$package.Main'.*" "$work/badging" &&
    [ "$(sed -n "s/^sdkVersion:'\([0-9]*\)'$/\1/p" "$work/badging")" -le 24 ] &&
    ! grep -q "uses-permission" "$work/badging" || { cat "$work/badging"; return 1; }
}
check "badging: $package $version ($code), \"Bilgi Yarışması\", launchable, min SDK <= 24, no permission" badging_holds

unzip -q "$apk" -d "$work/apk"
check "the assets are the site's files, byte for byte" diff -r "$build/site" "$work/apk/assets"
stored() { unzip -v "$apk" 'assets/yarisma.*.wasm' | grep -E ' Stored .*assets/yarisma\.[0-9a-f]{16}\.wasm$'; }
check "the module is stored uncompressed" stored
size=$(stat -c %s "$apk")
at_most_2mib() { echo "$size bytes"; [ "$size" -le $((2 * 1024 * 1024)) ]; }
check "at most 2 MiB ($((size / 1024)) KiB)" at_most_2mib
no_keys() { ! git ls-files | grep -E '\.(jks|keystore|p12|pk8)$'; }
check "no signing key in the repository" no_keys

# The package through apktool both ways, and its code through the disassembler and back: the
# second disassembly reads as the first.
round_trip() {
  mkdir -p "$work/framework" && cp /usr/share/android-framework-res/framework-res.apk "$work/framework/1.apk" &&
    apktool --quiet d -p "$work/framework" -o "$work/decoded" "$apk" &&
    apktool --quiet b -p "$work/framework" -o "$work/rebuilt.apk" "$work/decoded" &&
    dexdump "$work/apk/classes.dex" >/dev/null &&
    baksmali d "$work/apk/classes.dex" -o "$work/smali1" &&
    smali a "$work/smali1" -o "$work/again.dex" &&
    baksmali d "$work/again.dex" -o "$work/smali2" &&
    diff -r "$work/smali1" "$work/smali2" &&
    for f in android/smali/io/github/yarisma/*.smali; do
      [ -f "$work/smali1/io/github/yarisma/$(basename "$f")" ] || { echo "missing $f"; return 1; }
    done
}
check "the package through apktool and back, classes.dex through baksmali and smali and back" round_trip

# Every platform method the smali calls or overrides, as written in it, is in the table of
# docs/ANDROID.md that was checked against Android's reference.
listed() {
  local ok=0 class super sig
  for f in android/smali/io/github/yarisma/*.smali; do
    super=$(sed -n 's/^\.super //p' "$f")
    {
      grep -o 'L[a-z][A-Za-z/]*;->[A-Za-z<>]*([^)]*)[^ ,}]*' "$f" | grep -v '^Lio/github/yarisma/'
      sed -n 's/^\.method \(public\|protected\) \([a-zA-Z][^ ]*\)$/\2/p' "$f" | sed "s|^|$super->|"
    } | sort -u >"$work/calls"
    while read -r sig; do
      grep -qF "\`$sig\`" docs/ANDROID.md || { echo "$f: $sig is not in docs/ANDROID.md"; ok=1; }
    done <"$work/calls"
  done
  return $ok
}
check "every platform call and override of the smali is listed in docs/ANDROID.md" listed

# The store listing: the title, texts within the stores' lengths, a changelog for this version
# code, and phone screenshots without alpha whose long side is at most twice the short one.
listing_holds() {
  local dir=fastlane/metadata/android/tr-TR ok=0 f w h
  chars() { python3 -c 'import sys; print(len(open(sys.argv[1], encoding="utf-8").read().rstrip("\n")))' "$1"; }
  [ "$(cat "$dir/title.txt")" = "Bilgi Yarışması" ] || { echo "title.txt: $(cat "$dir/title.txt")"; ok=1; }
  for f in short_description.txt:80 full_description.txt:4000 "changelogs/$code.txt:500"; do
    if [ ! -f "$dir/${f%:*}" ]; then
      echo "no $dir/${f%:*}"; ok=1
    elif [ "$(chars "$dir/${f%:*}")" -gt "${f##*:}" ]; then
      echo "${f%:*} is longer than ${f##*:} characters"; ok=1
    fi
  done
  [ "$(find "$dir/images/phoneScreenshots" -name '*.png' | wc -l)" -ge 2 ] || { echo "fewer than 2 screenshots"; ok=1; }
  for f in "$dir"/images/phoneScreenshots/*.png; do
    read -r alpha w h < <(identify -format '%A %w %h' "$f")
    [ "$alpha" = False ] && [ $((2 * w)) -ge "$h" ] && [ $((2 * h)) -ge "$w" ] &&
      [ "$w" -ge 320 ] && [ "$h" -ge 320 ] || { echo "$f: alpha $alpha, ${w}x$h"; ok=1; }
  done
  return $ok
}
check "the store listing (fastlane/metadata/android/tr-TR)" listing_holds

# Two clean builds of this commit, in two build folders, signed with one key.
reproducible() {
  local key=$work/key.p12
  keytool -genkeypair -keystore "$key" -storetype PKCS12 -alias yarisma-check -keyalg RSA \
    -keysize 2048 -validity 10000 -dname "CN=yarisma check" -storepass android -keypass android
  export YARISMA_APK_KEYSTORE=$key YARISMA_APK_ALIAS=yarisma-check YARISMA_APK_PASS=android
  export NODE_PATH=/usr/share/nodejs  # the web preset's build environment
  for twin in one two; do
    cmake --preset web -B "$work/$twin" >/dev/null &&
      cmake --build "$work/$twin" --target apk -j"${YARISMA_JOBS:-6}" >"$work/$twin.log" 2>&1 ||
      { tail -20 "$work/$twin.log"; return 1; }
  done
  cmp "$work/one/yarisma-$version.apk" "$work/two/yarisma-$version.apk"
}
check "two clean builds in two folders, one key: the same bytes" reproducible

exit $status
