#!/usr/bin/env bash
# Checks the desktop integration as the desktop's own tools read it: the desktop entry, the
# AppStream metadata (offline), and one icon at each of the theme's sizes, square and that big.
# Usage: validate.sh DESKTOP_BUILD_DIR APPLICATION_ID
set -uo pipefail
dir=$1 id=$2
fail=0
desktop-file-validate "$dir/$id.desktop" || { echo "desktop entry refused"; fail=1; }
appstreamcli validate --no-net --explain "$dir/$id.metainfo.xml" || { echo "AppStream metadata refused"; fail=1; }
for size in 16 24 32 48 64 128 256 512; do
  icon="$dir/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$icon" ]; then echo "missing $icon"; fail=1; continue; fi
  got=$(identify -format '%wx%h' "$icon" 2>/dev/null)
  [ "$got" = "${size}x${size}" ] || { echo "$icon is $got, not ${size}x${size}"; fail=1; }
done
# The icon is a picture, not an empty square: its middle is opaque and not all one colour.
big="$dir/icons/hicolor/256x256/apps/$id.png"
if [ -f "$big" ]; then
  colours=$(convert "$big" -crop 128x128+64+64 -unique-colors -format '%w' info: 2>/dev/null)
  alpha=$(convert "$big" -format '%[fx:p{128,128}.a]' info: 2>/dev/null)
  [ "${colours:-0}" -gt 50 ] || { echo "icon middle has only ${colours:-0} colours"; fail=1; }
  [ "$alpha" = "1" ] || { echo "icon middle is not opaque (alpha $alpha)"; fail=1; }
fi
exit $fail
