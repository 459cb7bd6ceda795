#!/usr/bin/env bash
# The window's place under a window manager (openbox, with a title bar and borders), as a player
# meets it: the window moved to a place of the player's, the game closed with the close button
# and started again, twice. Each start opens the window where it was left (its client area at the
# same pixel), and the stored place stays the same: a frame added to it at each start would move
# the window down by the title bar every time.
#
# usage: place_in_window.sh FREECELL READ_PREF WM_CLOSE OUTDIR
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool, ImageMagick or openbox here).
set -uo pipefail

GAME=$1
READ_PREF=$2
WM_CLOSE=$3
OUT=$4
if ! command -v openbox >/dev/null 2>&1 || ! command -v xwininfo >/dev/null 2>&1; then
  echo "skipped: openbox or xwininfo is not installed (scripts/bootstrap installs them)"
  exit 77
fi
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# ---- the window manager, on the test's own display ----
openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null; cleanup' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 30 wm_running || fail "openbox did not start"

# Where the window's client area stands on the screen, "X Y".
client_at() {
  xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}
# The frame's extents the window manager announces, "left right top bottom".
frame_of() { xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

stop_game() {
  "$WM_CLOSE" "$WIN" || fail "could not send the close request"
  wait_exit 30
  [ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after the close button"
}

# ---- first start: the window goes where the player puts it ----
start_game --deal 617
wait_deal 617 0
read -r left right top bottom < <(frame_of)
[ "${top:-0}" -gt 0 ] || fail "the window manager gives the window no title bar (frame: '$(frame_of)')"
xdotool windowmove --sync "$WIN" 160 120 2>/dev/null || xdotool windowmove "$WIN" 160 120
sleep 1
PLACED=$(client_at)
stop_game
KEPT="$(pref WindowX) $(pref WindowY)"
pass "the window was moved to $PLACED (a frame of $left $right $top $bottom) and kept as $KEPT"

# ---- two more starts: the same place each time ----
# (The third start may greet the player with the rate-us pop-up: the table is drawn all the same.)
drawn() { grep -c "first table drawn" "$LOG" 2>/dev/null; }
for start in 2 3; do
  before=$(drawn)
  start_game
  wait_for 90 eval '[ "$(drawn)" -gt "$before" ]' || fail "start $start: the game drew no table"
  sleep 1
  AT=$(client_at)
  [ "$AT" = "$PLACED" ] || fail "start $start: the window opened at $AT, not where it was left ($PLACED)"
  stop_game
  NOW="$(pref WindowX) $(pref WindowY)"
  [ "$NOW" = "$KEPT" ] || fail "start $start: the kept place moved from $KEPT to $NOW"
  pass "start $start opened the window at $AT and kept $NOW"
done
