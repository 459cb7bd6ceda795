#!/usr/bin/env bash
# Wins a game in the real window as a player would with a mouse: deal 3 in a fresh data folder,
# the solver's line played as drags, the win window, the card dance (a screenshot mid-dance, kept
# in OUTDIR), a click that cuts the dance short, and the result window.
#
# The line can be played in PARTS runs, this one being run PART (1 to PARTS): the first starts
# from the new deal and the others from the game freecell-cli played up to where the one before
# stops; each but the last quits by the close button with its moves kept, and the last ends with
# the win, having half a share of the moves.
#
# usage: win_in_window.sh FREECELL FREECELL_CLI READ_PREF WM_CLOSE OUTDIR [PART PARTS]
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or ImageMagick here).
set -uo pipefail

GAME=$1
CLI=$2
READ_PREF=$3
WM_CLOSE=$4
OUT=$5
PART=${6:-1}
PARTS=${7:-1}
DEAL=3
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# Window pixel of a canvas point of the portrait table.
canvas_xy() {
  awk -v cx="$1" -v cy="$2" -v w="$STAGE_W" -v x0="$STAGE_X" -v h="$WIN_H" 'BEGIN {
    s = w / 1440.0
    printf "%d %d\n", x0 + w / 2 + cx * s, h / 2 - cy * s
  }'
}

# Presses at one canvas point, glides to the other, lets go.
drag_canvas() {
  local fx fy tx ty i
  read -r fx fy < <(canvas_xy "$1" "$2")
  read -r tx ty < <(canvas_xy "$3" "$4")
  xdotool mousemove --window "$WIN" "$fx" "$fy" mousedown 1
  for i in $(seq 1 8); do
    xdotool mousemove --window "$WIN" $((fx + (tx - fx) * i / 8)) $((fy + (ty - fy) * i / 8))
    sleep 0.02
  done
  sleep 0.15
  xdotool mouseup 1
}

"$CLI" deal "$DEAL" >"$OUT/deal.txt" || fail "freecell-cli could not print deal $DEAL"
"$CLI" solve "$DEAL" >"$OUT/solution.txt" || fail "freecell-cli found no solution of deal $DEAL"
python3 "$(dirname "$0")/solution_drags.py" "$OUT/deal.txt" "$OUT/solution.txt" >"$OUT/drags.txt" ||
  fail "the solution could not be turned into drags"
MOVES=$(wc -l <"$OUT/drags.txt")
FIRST=$((MOVES * 2 * (PART - 1) / (2 * PARTS - 1) + 1))
LAST=$((PART == PARTS ? MOVES : MOVES * 2 * PART / (2 * PARTS - 1)))

# The drags are worked out on the portrait table: the phone rules keep it whatever the display.
PHONE=1
if [ "$FIRST" -eq 1 ]; then
  start_game --deal "$DEAL" --phone
  wait_deal "$DEAL" 0
  shot dealt
  pass "deal $DEAL dealt; $MOVES moves to play"
else
  head -n $((FIRST - 1)) "$OUT/solution.txt" >"$OUT/before.txt"
  "$CLI" play "$DEAL" --script "$OUT/before.txt" --data-dir "$DATA" >"$OUT/before.out" ||
    fail "freecell-cli could not play the first $((FIRST - 1)) moves"
  start_game --phone
  wait_deal "$DEAL" 0
  moves_saved_are $((FIRST - 1)) || fail "the game resumed with $(moves_saved) moves, not $((FIRST - 1))"
  shot resumed
  pass "deal $DEAL resumed after $((FIRST - 1)) moves; moves $FIRST to $LAST of $MOVES to play"
fi

N=0
while read -r fx fy tx ty; do
  N=$((N + 1))
  [ "$N" -lt "$FIRST" ] && continue
  [ "$N" -gt "$LAST" ] && break
  drag_canvas "$fx" "$fy" "$tx" "$ty"
  wait_for 10 pref_is Move "$N" || { shot "refused-$N"; fail "move $N ($(sed -n "${N}p" "$OUT/solution.txt")) was not made"; }
  # The card glides to its place before the next one is taken.
  sleep 0.25
done <"$OUT/drags.txt"
pass "the solver's moves $FIRST to $LAST were played as drags"

if [ "$LAST" -lt "$MOVES" ]; then
  "$WM_CLOSE" "$WIN" || fail "could not send the close request"
  wait_exit 30
  [ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after the close button"
  moves_saved_are "$LAST" || fail "the game kept $(moves_saved) moves at quit, not $LAST"
  pass "the close button quit with the $LAST moves kept"
  rm -f "$OUT"/.*.png
  echo "screenshots in $OUT"
  exit 0
fi

wait_for 30 log_has "dancing figure" || { shot "no-dance"; fail "no card dance after the win"; }
sleep 6
shot mid-dance
DANCE_A=$LAST_SHOT
sleep 0.5
shot mid-dance-later
[ "$(differ "$DANCE_A" "$LAST_SHOT")" -ge 2000 ] || fail "the dance cards stand still"
log_has "dance ended" && fail "the dance ended before 7 s"
pass "the card dance runs ($(basename "$DANCE_A"))"

read -r x y < <(canvas_xy 0 -300)
xdotool mousemove --window "$WIN" "$x" "$y" click 1
wait_for 3 log_has "dance ended" || fail "a click did not cut the dance short"
wait_still 30
shot result
[ "$(differ "$DANCE_A" "$LAST_SHOT")" -ge 20000 ] || fail "no result window after the dance"
pref_is GameSeed -1 || fail "the won game is still the game in progress ('$(pref GameSeed)')"
pass "a click cut the dance short and the result window came"

"$WM_CLOSE" "$WIN" || fail "could not send the close request"
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after the close button"
rm -f "$OUT"/.*.png
echo "screenshots in $OUT"
exit 0
