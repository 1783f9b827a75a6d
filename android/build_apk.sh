#!/usr/bin/env bash
# Builds the Android package around the web build: the site folder as its assets (the module
# stored uncompressed), the smali activity, the manifest and launcher icons, then normalised
# (fixed timestamps and order), zip-aligned and signed.
#
#   build_apk.sh SITE_DIR OUT.apk VERSION WORK_DIR
#
# Signing: the release key named by YARISMA_APK_KEYSTORE, YARISMA_APK_ALIAS and
# YARISMA_APK_PASS (YARISMA_APK_KEY_PASS when the key's own password differs), or else a debug
# key made once in WORK_DIR. Two builds of one commit signed with one key are the same bytes.
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: build_apk.sh SITE_DIR OUT.apk VERSION WORK_DIR" >&2
  exit 2
fi
site=$1 out=$2 version=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
framework=/usr/share/android-framework-res/framework-res.apk

missing=()
for tool in apktool zipalign apksigner keytool strip-nondeterminism; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -f "$framework" ] || missing+=(android-framework-res)
if [ ${#missing[@]} -gt 0 ]; then
  echo "yarisma: the Android package needs ${missing[*]}; scripts/deps.sh installs them" >&2
  exit 1
fi
if [ ! -f "$site/index.html" ] || ! compgen -G "$site/yarisma.*.wasm" >/dev/null; then
  echo "yarisma: no site in $site; build the web preset first" >&2
  exit 1
fi
if ! [[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]]; then
  echo "yarisma: version $version is not MAJOR.MINOR.PATCH" >&2
  exit 2
fi
# 1.2.3 is 10203: each part below 100, so a newer version always has the larger code.
code=$((BASH_REMATCH[1] * 10000 + BASH_REMATCH[2] * 100 + BASH_REMATCH[3]))

src=$work/src
rm -rf "$src" "$work/unsigned.apk" "$work/aligned.apk"
mkdir -p "$src" "$work/framework"
cp -r "$here/AndroidManifest.xml" "$here/res" "$here/smali" "$src/"
sed -e "s/@VERSION_CODE@/$code/" -e "s/@VERSION_NAME@/$version/" \
  "$here/apktool.yml.in" >"$src/apktool.yml"
# Launcher icons at each density (1x, 1.5x, 2x, 3x, 4x): 48 dp whole, and the two 108 dp
# layers that res/mipmap-anydpi-v26/ic_launcher.xml names.
"$here/../web/make_icons.sh" "$work/icons" 48 72 96 144 192
"$here/../web/make_icons.sh" --layers "$work/icons" 108 162 216 324 432
for density in mdpi:1 hdpi:1.5 xhdpi:2 xxhdpi:3 xxxhdpi:4; do
  folder=$src/res/mipmap-${density%%:*}
  mkdir -p "$folder"
  whole=$(awk "BEGIN { print 48 * ${density##*:} }")
  layer=$(awk "BEGIN { print 108 * ${density##*:} }")
  cp "$work/icons/icon-$whole.png" "$folder/ic_launcher.png"
  cp "$work/icons/icon-back-$layer.png" "$folder/ic_launcher_back.png"
  cp "$work/icons/icon-fore-$layer.png" "$folder/ic_launcher_fore.png"
done
cp -r "$site" "$src/assets"
# apktool keeps its framework in the build folder, not in the home folder.
cp "$framework" "$work/framework/1.apk"

# apktool warns that its own aapt cannot be unpacked and uses Debian's; that line is expected.
apktool --quiet b --frame-path "$work/framework" --output "$work/unsigned.apk" "$src" 2>&1 |
  { grep -v -e 'aapt' -e '^$' >&2 || true; }
# Every entry at one fixed time, in name order.
strip-nondeterminism --type zip --timestamp 1 "$work/unsigned.apk"
zipalign -f 4 "$work/unsigned.apk" "$work/aligned.apk"

if [ -n "${YARISMA_APK_KEYSTORE:-}" ]; then
  keystore=$YARISMA_APK_KEYSTORE
  alias=${YARISMA_APK_ALIAS:?YARISMA_APK_ALIAS names the key in YARISMA_APK_KEYSTORE}
  : "${YARISMA_APK_PASS:?YARISMA_APK_PASS is the password of YARISMA_APK_KEYSTORE}"
  export YARISMA_APK_KEY_PASS=${YARISMA_APK_KEY_PASS:-$YARISMA_APK_PASS}
else
  keystore=$work/debug.keystore alias=yarisma-debug
  export YARISMA_APK_PASS=android YARISMA_APK_KEY_PASS=android
  if [ ! -f "$keystore" ]; then
    keytool -genkeypair -keystore "$keystore" -storetype PKCS12 -alias "$alias" \
      -keyalg RSA -keysize 2048 -validity 10000 -dname "CN=yarisma debug" \
      -storepass:env YARISMA_APK_PASS -keypass:env YARISMA_APK_KEY_PASS 2>/dev/null
  fi
fi
apksigner sign --ks "$keystore" --ks-key-alias "$alias" --ks-pass env:YARISMA_APK_PASS \
  --key-pass env:YARISMA_APK_KEY_PASS --v4-signing-enabled false \
  --out "$out.tmp" "$work/aligned.apk"
mv "$out.tmp" "$out"
