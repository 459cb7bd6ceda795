#!/usr/bin/env bash
# The real game in a window, its windows worked by the keyboard alone: Tab shows the focus ring on
# the HUD's first button, seven more walk to Settings and Enter opens it, Tab and Space turn the
# sound off (kept in the store), Escape closes the window, and Escape again quits.
# Checks the store and screenshots (kept in OUTDIR).
#
# usage: keys_in_window.sh FREECELL READ_PREF WM_CLOSE OUTDIR
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or ImageMagick here).
set -uo pipefail

GAME=$1
READ_PREF=$2
WM_CLOSE=$3
OUT=$4
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

key() {
  xdotool key --window "$WIN" "$@"
  sleep 0.15
}
sound_is() { pref Setting | grep -q "\"isSoundSet\": *$1"; }

start_game --deal 617
wait_deal 617 0
shot dealt
DEALT=$LAST_SHOT

key Tab
wait_still 30
shot ring
[ "$(differ "$DEALT" "$LAST_SHOT")" -ge 200 ] || fail "Tab drew no focus ring"
same_table "$DEALT" "$LAST_SHOT" || fail "Tab changed the table"
pass "Tab shows the focus ring on the HUD"
RING=$LAST_SHOT

for _ in 1 2 3 4 5 6 7; do key Tab; done
key Return
wait_still 30
shot settings
[ "$(table_difference "$RING" "$LAST_SHOT")" -ge 20000 ] || fail "Enter on the HUD's Settings opened no window"
pass "seven Tabs and Enter open the settings"

sound_is true || fail "the sound is off before the keys turned it off: $(pref Setting)"
# The settings open on their first control, the language; the next is the sound's switch.
key Tab
key space
wait_for 15 sound_is false || fail "Tab and Space left the sound on: $(pref Setting)"
wait_still 30
shot sound-off
pass "Space turned the sound off"

key Escape
wait_still 30
shot closed
same_table "$DEALT" "$LAST_SHOT" || fail "Escape left a window over the table"
pass "Escape closed the settings"

key Escape
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after Escape"
pass "Escape on the bare table quit"
rm -f "$OUT"/.*.png
echo "screenshots in $OUT"
exit 0
