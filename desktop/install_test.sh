#!/usr/bin/env bash
# Installs the build into a fresh prefix, as `cmake --install` does for a player, and checks that
# the installed game has its entry, metadata, icons and assets, and plays from there.
# Usage: install_test.sh BUILD_DIR APPLICATION_ID
set -uo pipefail
build=$1 id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
fail=0
for f in bin/freecell bin/freecell-cli "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/512x512/apps/$id.png" \
         share/freecell/assets/settings; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
# The installed tool plays from the prefix.
data=$(mktemp -d)
out=$(printf '1 a 1\n' | "$prefix/bin/freecell-cli" play 617 --data-dir "$data" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "installed freecell-cli play failed ($status): $out"; fail=1; }
# And it reads the prefix's assets, not the build tree's: with the installed picture settings
# damaged it can no longer lay out a table.
echo 'not json' > "$prefix/share/freecell/assets/settings/ImageSettings.json"
rm -rf "$data"; data=$(mktemp -d)
if (printf '1 a 1\n' | "$prefix/bin/freecell-cli" play 617 --data-dir "$data") >/dev/null 2>&1; then
  echo "installed freecell-cli ignored the installed assets"; fail=1
fi
rm -rf "$data"
exit $fail
