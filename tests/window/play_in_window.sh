#!/usr/bin/env bash
# Plays the real game in a window under its own Xvfb display, as a player would with a mouse and
# keyboard: deal 617 in a fresh data folder, a tap, a drag, Ctrl+Z, the close button, a second
# start that must resume the same game, three moves made with the keys, the window turned to
# portrait and back to landscape with a tap played after each turn, and Escape to quit; a third
# start opens the window at the size it was left.
# Checks the game's own state in its preference store and its log, and the table in screenshots
# (kept in OUTDIR).
#
# PART 1 plays up to the keyboard moves and quits by the close button; PART 2 goes on from the
# same game, played up to there by freecell-cli, with the turns, Escape and the third start.
#
# usage: play_in_window.sh FREECELL FREECELL_CLI READ_PREF WM_CLOSE OUTDIR PART
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or ImageMagick here).
set -uo pipefail

GAME=$1
CLI=$2
READ_PREF=$3
WM_CLOSE=$4
OUT=$5
PART=$6
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

if [ "$PART" -eq 1 ]; then
# ---- first start: deal 617 ----
# Deal 617, bottom card first: column 4 ends in the 4 of hearts (7 cards), column 5 in the jack
# of clubs (6 cards), column 8 in the queen of hearts (6 cards).
start_game --deal 617
wait_deal 617 0
shot dealt
pref_is GameSeed 617 || fail "the store holds deal '$(pref GameSeed)', not 617"
pass "deal 617 dealt in a ${WIN_W}x${WIN_H} window"
# The renderer draws at the window's own pixels (on a 2x screen, twice its size in points).
log_has "${WIN_W} x ${WIN_H} pixels" || fail "the renderer does not draw at the window's ${WIN_W}x${WIN_H} pixels"
DEALT=$LAST_SHOT

click_card 3 6
wait_for 15 pref_is Move 1 || fail "a tap on the 4 of hearts made no move (Move is '$(pref Move)')"
wait_for 10 moves_saved_are 1 || fail "the tap is not in the saved move list: '$(pref ContinueGame)'"
wait_still 30
shot tapped
TAPPED=$LAST_SHOT
[ "$(table_difference "$DEALT" "$TAPPED")" -ge 1000 ] || fail "the table looks the same after the tap"
pass "a tap moved the 4 of hearts ($(pref ContinueGame))"

drag_card 4 5 7 5 dragging
wait_for 15 pref_is Move 2 || fail "dropping the jack of clubs on the queen of hearts made no move"
wait_for 10 moves_saved_are 2 || fail "the drop is not in the saved move list: '$(pref ContinueGame)'"
wait_still 30
shot dropped
pass "the jack of clubs was dragged onto the queen of hearts"

xdotool key --window "$WIN" ctrl+z
wait_for 15 moves_saved_are 1 || fail "Ctrl+Z left $(moves_saved) saved moves"
wait_still 30
shot undone
UNDONE=$LAST_SHOT
same_table "$TAPPED" "$UNDONE" || fail "after Ctrl+Z the table is not as it was after the tap"
SAVED=$(pref ContinueGame)
pass "Ctrl+Z took the drop back"

"$WM_CLOSE" "$WIN" || fail "could not send the close request"
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after the close button"
log_has "store flushed" || fail "no flushed store on quit"
[ "$(pref ContinueGame)" = "$SAVED" ] || fail "the saved moves changed on quit: '$(pref ContinueGame)'"
pass "the close button quit cleanly"

# ---- second start: the same game again ----
RESTS_BEFORE=$(rests 617)
start_game
wait_deal 617 "$RESTS_BEFORE"
shot resumed
same_table "$UNDONE" "$LAST_SHOT" || fail "the second start does not show the game as it was left"
pref_is GameSeed 617 || fail "the second start plays deal '$(pref GameSeed)'"
[ "$(pref ContinueGame)" = "$SAVED" ] || fail "resuming changed the saved moves: '$(pref ContinueGame)'"
pass "the second start resumed the same game"

# ---- keyboard play: 5 then 8 lays the jack of clubs on the queen of hearts again, 4 then a free
# cell's key takes the five of diamonds there, and that key then 6 puts it on the six of clubs.
# The tap may have put the 4 of hearts in any cell: its saved record names the one ----
case "$(pref ContinueGame | cut -d'*' -f1 | cut -d+ -f2)" in
  -200) CELL=b ;;
  *) CELL=a ;;
esac
for keys in "5 8" "4 $CELL" "$CELL 6"; do
  for key in $keys; do
    xdotool key --window "$WIN" "$key"
    sleep 0.15
  done
  wait_still 30
done
# The counter went on from 3 (the tap, the drag and its undo).
wait_for 15 pref_is Move 6 || fail "three keyboard moves left the move counter at '$(pref Move)', not 6"
wait_for 10 moves_saved_are 4 || fail "the keyboard moves are not in the saved move list: '$(pref ContinueGame)'"
sleep 1
shot keyboard-with-winnability-mark
pass "three moves made with the keyboard"

"$WM_CLOSE" "$WIN" || fail "could not send the close request"
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after the close button"
rm -f "$OUT"/.*.png
echo "screenshots in $OUT"
exit 0
fi

# ---- the game as the first part left it: the tap, the drag and its undo, and the three keyboard
# moves, played by freecell-cli. A tap picks any free cell for the 4 of hearts, so the five of
# diamonds goes to the first cell the tap left empty ----
printf 'tap 4\n5 8 1\nundo\n5 8 1\n' >"$OUT/before.txt"
"$CLI" play 617 --script "$OUT/before.txt" --data-dir "$DATA" >"$OUT/before.out" ||
  fail "freecell-cli could not play the first moves"
case "$(grep '^freecells:' "$OUT/before.out" | cut -d' ' -f2)" in
  -) CELL=a ;;
  *) CELL=b ;;
esac
printf '4 %s 1\n%s 6 1\n' "$CELL" "$CELL" >"$OUT/before-keys.txt"
"$CLI" play --resume --script "$OUT/before-keys.txt" --data-dir "$DATA" >"$OUT/before-keys.out" ||
  fail "freecell-cli could not play the keyboard moves"
grep -q refused "$OUT/before.out" "$OUT/before-keys.out" && fail "freecell-cli refused a first move: $(grep -h refused "$OUT"/before*.out)"
start_game
wait_deal 617 0
pref_is Move 6 && moves_saved_are 4 || fail "the game resumed at move '$(pref Move)' with $(moves_saved) moves, not 6 and 4"
shot resumed
pass "deal 617 resumed after the first part's moves"

# ---- turning the window: columns 1 and 2 hold 7 cards each, and three free cells are empty ----
[ "$LANDSCAPE" -eq 1 ] || fail "the window opened ${WIN_W}x${WIN_H} on a landscape display"
LAND_W=$WIN_W
LAND_H=$WIN_H
resize_window "$LAND_H" "$LAND_W"
shot portrait
[ "$LANDSCAPE" -eq 0 ] || fail "the window did not turn to portrait"
click_card 0 6
wait_for 15 pref_is Move 7 || fail "a tap after the turn to portrait made no move (Move is '$(pref Move)')"
wait_for 10 moves_saved_are 5 || fail "the tap in portrait is not in the saved move list: '$(pref ContinueGame)'"
wait_still 30
shot portrait-tapped
pass "turned to portrait in the middle of the game, and a tap played"

resize_window "$LAND_W" "$LAND_H"
shot landscape-again
click_card 1 6
wait_for 15 pref_is Move 8 || fail "a tap after the turn back to landscape made no move (Move is '$(pref Move)')"
wait_for 10 moves_saved_are 6 || fail "the tap in landscape is not in the saved move list: '$(pref ContinueGame)'"
wait_still 30
shot landscape-tapped
pass "turned back to landscape, and a tap played"

# A size of the player's own, kept for the next start.
resize_window 1100 700
xdotool key --window "$WIN" Escape
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after Escape"
pass "Escape with no window open quit cleanly"
pref_is WindowWidth 1100 && pref_is WindowHeight 700 || fail "the window's size was kept as $(pref WindowWidth)x$(pref WindowHeight)"

# ---- third start: the window as it was left ----
start_game
[ "$WIN_W" -eq 1100 ] && [ "$WIN_H" -eq 700 ] || fail "the third start opened a ${WIN_W}x${WIN_H} window, not 1100x700"
# A third start asks for a review over the table, so the table never rests alone: the picture is
# taken once the window is still.
wait_still 60
shot restarted
"$WM_CLOSE" "$WIN" || fail "could not send the close request"
wait_exit 30
pass "the next start opened the window at the size it was left"
rm -f "$OUT"/.*.png
echo "screenshots in $OUT"
exit 0
