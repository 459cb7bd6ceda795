#!/usr/bin/env bash
# The README's install route from a fresh clone: ./run in a copy of the source tree (here with
# --version, which builds everything and exits before the window), then `cmake --install build`
# into a fresh prefix, which must install everything without building anything itself.
# Usage: install_after_run_test.sh SOURCE_DIR APPLICATION_ID
set -uo pipefail
source_dir=$1 id=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The copy keeps the source folder's name: the compiler cache, which keys on paths below the
# parent folder, then serves the copy's build from the builds already made.
copy=$scratch/$(basename "$source_dir")
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  # What a clone would have, with the working tree's edits: tracked files and new ones not ignored.
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$source_dir" && xargs -0 cp --parents -t "$copy" 2>/dev/null)
else
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | (cd "$copy" && tar -xf -)
fi
[ -x "$copy/run" ] || { echo "the copy has no ./run"; exit 1; }
# A test among others, started first: the build takes half the machine and the suite the rest.
half=$(( $(nproc) / 2 )); [ "$half" -ge 2 ] || half=2
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$half}
out=$("$copy/run" --version 2>&1) || { echo "./run failed: $(echo "$out" | tail -5)"; exit 1; }
echo "$out" | tail -1 | grep -q '^freecell ' || { echo "./run did not start the game: $(echo "$out" | tail -3)"; exit 1; }
prefix=$scratch/prefix
cmake --install "$copy/build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { echo "cmake --install after ./run failed:"; tail -5 "$scratch/install.log"; exit 1; }
fail=0
for f in bin/freecell bin/freecell-cli "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/16x16/apps/$id.png" "share/icons/hicolor/512x512/apps/$id.png" \
         share/freecell/assets/settings; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; fail=1; }
done
[ "$("$prefix/bin/freecell" --version)" = "$(echo "$out" | tail -1)" ] || { echo "the installed game is another version"; fail=1; }
exit $fail
