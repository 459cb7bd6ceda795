#!/usr/bin/env bash
# Plays the real game in a window under its own Xvfb display, as a player would with a mouse and
# keyboard: deal 617 in a fresh data folder, a tap, a drag, Ctrl+Z, the close button, a second
# start that must resume the same game, three moves made with the keys, and Escape to quit.
# Checks the game's own state in its preference store and its log, and the table in screenshots
# (kept in OUTDIR).
#
# usage: play_in_window.sh FREECELL READ_PREF WM_CLOSE OUTDIR
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool or ImageMagick here).
set -uo pipefail

GAME=$1
READ_PREF=$2
WM_CLOSE=$3
OUT=$4
SKIP=77

for tool in Xvfb xdotool import compare convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit $SKIP
  fi
done

rm -rf "$OUT"
mkdir -p "$OUT"
DATA=$OUT/data
DB=$DATA/prefs.sqlite
LOG=$DATA/freecell.log
XVFB_PID=""
GAME_PID=""
WIN=""
STEP=0

cleanup() {
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  if [ -f "$LOG" ]; then
    echo "--- last lines of the game's log"
    grep -v "Analytics\|Window frames" "$LOG" | tail -25
  fi
  [ -f "$OUT/game.out" ] && { echo "--- game's stderr"; tail -15 "$OUT/game.out"; }
  exit 1
}

pass() { echo "ok: $*"; }

# ---- the display ----
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$OUT/display" 2>"$OUT/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$OUT/display" ] && break
  kill -0 "$XVFB_PID" 2>/dev/null || { echo "skipped: Xvfb does not start here"; exit $SKIP; }
  sleep 0.1
done
[ -s "$OUT/display" ] || fail "Xvfb gave no display number in 10 s"
export DISPLAY=":$(head -1 "$OUT/display")"
# No sound card in CI: SDL's dummy device still pulls the game's samples through its mixer.
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
# Reminders of this throwaway data folder must reach neither the desktop nor the user's timers.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$OUT/no-session-bus"
export XDG_CONFIG_HOME="$OUT/config"

# ---- helpers ----
pref() { "$READ_PREF" "$DB" "$1" 2>/dev/null; }

# Waits until the command succeeds, at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    game_alive
    sleep 0.2
  done
}

game_alive() {
  if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
    wait "$GAME_PID"
    local status=$?
    GAME_PID=""
    fail "the game ended by itself with status $status"
  fi
}

pref_is() { [ "$(pref "$1")" = "$2" ]; }
# Records in the saved move list ("id+place+parent*" each).
moves_saved() { local list; list=$(pref ContinueGame); echo -n "${list//[^*]/}" | wc -c; }
moves_saved_are() { [ "$(moves_saved)" -eq "$1" ]; }
log_has() { grep -q -- "$1" "$LOG" 2>/dev/null; }
rests() { grep -c "table at rest: deal $1" "$LOG" 2>/dev/null; }
# Waits for the game's word that a new deal of $1 has landed and the table is at rest.
wait_deal() {
  WANT_DEAL=$1
  WANT_BEFORE=$2
  wait_for 90 rested_again || fail "no deal $1 came to rest within 90 s"
  wait_still 30
}
rested_again() { [ "$(rests "$WANT_DEAL")" -gt "$WANT_BEFORE" ]; }

start_game() {
  "$GAME" "$@" --data-dir "$DATA" >>"$OUT/game.out" 2>&1 &
  GAME_PID=$!
  WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^FreeCell$' | head -1)
  game_alive
  [ -n "$WIN" ] || fail "no FreeCell window within 60 s"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_W=$WIDTH
  WIN_H=$HEIGHT
  # The game's screen inside the window: at most 9:16 wide, centred (bars beside it otherwise).
  STAGE_W=$(( WIN_W * 2560 > WIN_H * 1440 ? WIN_H * 1440 / 2560 : WIN_W ))
  STAGE_X=$(( (WIN_W - STAGE_W) / 2 ))
}

# Waits for the game to end by itself; its exit status in QUIT_STATUS.
wait_exit() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && fail "the game did not quit within $1 s"
    sleep 0.2
  done
  wait "$GAME_PID"
  QUIT_STATUS=$?
  GAME_PID=""
}

# Window pixel of a card: column 0..7, position in the column from the bottom card 0. Table
# geometry in canvas units: columns 176 apart around the centre, the first card's centre 842
# above the middle, each next one 100 lower; the canvas is 1440 wide.
card_xy() {
  awk -v c="$1" -v k="$2" -v w="$STAGE_W" -v x0="$STAGE_X" -v h="$WIN_H" 'BEGIN {
    s = w / 1440.0
    printf "%d %d\n", x0 + w / 2 + (c - 3.5) * 176 * s, h / 2 - (842 - 100 * k) * s
  }'
}

shot() {
  STEP=$((STEP + 1))
  local file
  file=$(printf "%s/%02d-%s.png" "$OUT" "$STEP" "$1")
  import -window "$WIN" "$file" 2>/dev/null || fail "no screenshot of the window"
  LAST_SHOT=$file
}

# Pixels that differ between two pictures (a little colour noise forgiven).
differ() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | awk '{ print int($1) }'; }

# The table without the status bar (its clock ticks) and the button panel.
table_part() {
  local top=$((WIN_H * 6 / 100))
  local height=$((WIN_H * 84 / 100))
  convert "$1" -crop "${WIN_W}x${height}+0+${top}" +repage "$2"
}

# Pixels in which the tables of two pictures differ.
table_difference() {
  table_part "$1" "$OUT/.a.png"
  table_part "$2" "$OUT/.b.png"
  differ "$OUT/.a.png" "$OUT/.b.png"
}

same_table() {
  local d
  d=$(table_difference "$1" "$2")
  [ "$d" -lt 50 ] || { echo "  the tables of $(basename "$1") and $(basename "$2") differ in $d pixels"; return 1; }
}

# Waits until the window stops moving: two pictures in a row 0.4 s apart that differ only in a
# few pixels (the clock).
wait_still() {
  local deadline=$((SECONDS + $1)) calm=0 d
  import -window "$WIN" "$OUT/.prev.png" 2>/dev/null
  while [ $calm -lt 2 ]; do
    [ $SECONDS -ge $deadline ] && fail "the table kept moving for $1 s"
    game_alive
    sleep 0.4
    import -window "$WIN" "$OUT/.now.png" 2>/dev/null || continue
    d=$(differ "$OUT/.prev.png" "$OUT/.now.png")
    if [ "${d:-99999}" -lt 400 ]; then calm=$((calm + 1)); else calm=0; fi
    mv "$OUT/.now.png" "$OUT/.prev.png"
  done
}

click_card() {
  read -r x y < <(card_xy "$1" "$2")
  xdotool mousemove --window "$WIN" "$x" "$y" click 1
}

# Presses on one card, moves in small steps onto another, takes a picture on the way, drops.
drag_card() {
  local fx fy tx ty i
  read -r fx fy < <(card_xy "$1" "$2")
  read -r tx ty < <(card_xy "$3" "$4")
  xdotool mousemove --window "$WIN" "$fx" "$fy" mousedown 1
  for i in $(seq 1 12); do
    xdotool mousemove --window "$WIN" $((fx + (tx - fx) * i / 12)) $((fy + (ty - fy) * i / 12 + 30))
    sleep 0.04
  done
  sleep 0.3
  shot "$5"
  xdotool mousemove --window "$WIN" "$tx" "$((ty + 10))"
  sleep 0.1
  xdotool mouseup 1
}

# ---- first start: deal 617 ----
# Deal 617, bottom card first: column 4 ends in the 4 of hearts (7 cards), column 5 in the jack
# of clubs (6 cards), column 8 in the queen of hearts (6 cards).
start_game --deal 617
wait_deal 617 0
shot dealt
pref_is GameSeed 617 || fail "the store holds deal '$(pref GameSeed)', not 617"
pass "deal 617 dealt in a ${WIN_W}x${WIN_H} window"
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

# ---- keyboard play: 5 then 8 lays the jack of clubs on the queen of hearts again, 4 then D
# takes the five of diamonds to free cell d (the tap filled one of the first two), D then 6 puts
# it on the six of clubs ----
for keys in "5 8" "4 d" "d 6"; do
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

xdotool key --window "$WIN" Escape
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS after Escape"
pass "Escape with no window open quit cleanly"
rm -f "$OUT"/.*.png
echo "screenshots in $OUT"
exit 0
