# The shared part of the window tests: its own Xvfb display, the game started in a window and
# driven with xdotool, the game's preference store and log, and screenshots compared with
# ImageMagick. Sourced by a test script after it has set GAME, READ_PREF, WM_CLOSE and OUT (and
# SCREEN, as WIDTHxHEIGHT, for a display other than 1280x1024); exits 77 (skipped) when a tool is
# missing.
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
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp 3>"$OUT/display" 2>"$OUT/xvfb.log" &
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
# Reminders of this throwaway data folder must reach neither the desktop nor the user's timers,
# and the game finds no screen reader there.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$OUT/no-session-bus"
# Spoken feedback, if switched on, finds no speech service rather than the machine's.
export SPEECHD_ADDRESS="unix_socket:$OUT/no-speech-service"
export XDG_CONFIG_HOME="$OUT/config"
# A link the game opens goes to a stand-in that notes it, never to the machine's browser.
mkdir -p "$OUT/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened"\n' "$OUT" > "$OUT/bin/xdg-open"
chmod +x "$OUT/bin/xdg-open"
export PATH="$OUT/bin:$PATH"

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

# The game reaches no server of the world (the time services, a configuration address): it runs in
# a network namespace of its own, which has no network (a name lookup fails at once, without asking
# the machine's name server), where the machine lets the test make one.
NETLESS=()
if unshare -rn true 2>/dev/null; then NETLESS=(unshare -rn); fi

start_game() {
  "${NETLESS[@]}" "$GAME" "$@" --data-dir "$DATA" >>"$OUT/game.out" 2>&1 &
  GAME_PID=$!
  WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^FreeCell$' | head -1)
  game_alive
  [ -n "$WIN" ] || fail "no FreeCell window within 60 s"
  measure_window
}

# The window's size and the game's screen inside it. A window wider than tall shows the
# landscape table at most 4:3 tall (bars above and below otherwise), any other (or any window
# under the phone rules, PHONE=1) the portrait one at most 9:16 wide (bars beside it otherwise);
# the screen is centred.
measure_window() {
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_W=$WIDTH
  WIN_H=$HEIGHT
  if [ "$WIN_W" -gt "$WIN_H" ] && [ "${PHONE:-0}" -eq 0 ]; then
    LANDSCAPE=1
    STAGE_W=$WIN_W
    STAGE_H=$(( WIN_H * 4 > WIN_W * 3 ? WIN_W * 3 / 4 : WIN_H ))
  else
    LANDSCAPE=0
    STAGE_H=$WIN_H
    STAGE_W=$(( WIN_W * 2560 > WIN_H * 1440 ? WIN_H * 1440 / 2560 : WIN_W ))
  fi
  STAGE_X=$(( (WIN_W - STAGE_W) / 2 ))
  STAGE_Y=$(( (WIN_H - STAGE_H) / 2 ))
}

# Resizes the window and waits for the game to lay the table out anew: the turn is taken within
# a second, the piles move a second after it, and the game logs their move. A resize that keeps
# the orientation refits the table at once.
resize_window() {
  local turned before
  turned=$(( ($1 > $2 ? 1 : 0) != LANDSCAPE ))
  before=$(grep -c "piles on the .* anchors" "$LOG" 2>/dev/null)
  # From the display's corner, so the whole window stays on it (and in the screenshots).
  xdotool windowmove --sync "$WIN" 0 0 2>/dev/null || xdotool windowmove "$WIN" 0 0
  xdotool windowsize --sync "$WIN" "$1" "$2" 2>/dev/null || xdotool windowsize "$WIN" "$1" "$2"
  if [ "$turned" -eq 1 ] && [ "${PHONE:-0}" -eq 0 ]; then
    wait_for 30 piles_moved_since "$before" || fail "the table did not turn for the ${1}x${2} window"
  else
    sleep 2.5
  fi
  measure_window
  [ "$WIN_W" -eq "$1" ] && [ "$WIN_H" -eq "$2" ] || fail "the window is ${WIN_W}x${WIN_H}, not $1x$2"
  wait_still 30
}
piles_moved_since() { [ "$(grep -c "piles on the .* anchors" "$LOG" 2>/dev/null)" -gt "$1" ]; }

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
# geometry in canvas units: in portrait (a canvas 1440 wide) columns 176 apart around the
# centre, the first card's centre 842 above the middle, each next one 100 lower. In landscape
# the canvas is 1440 tall, or 2560 wide in a window narrower than 16:9, and the piles are a
# block (columns 186 apart, the first card 480 above its middle, cards scaled by 164 / 134 so each
# next one 100 x 164 / 134 lower in columns of eight cards or fewer, side stacks reaching 976 from
# the middle and 605 above it, 395 below) zoomed to the room left of the 190-wide button strip
# and under the 110-high bar (24 of felt at the sides, 5 under the bar, 12 at the bottom; at most
# 1.2 times) and held to that room's top.
card_xy() {
  awk -v c="$1" -v k="$2" -v w="$STAGE_W" -v h="$STAGE_H" -v x0="$STAGE_X" -v y0="$STAGE_Y" -v l="$LANDSCAPE" 'BEGIN {
    if (l) {
      s = h / 1440.0; if (w / 2560.0 < s) s = w / 2560.0
      cw = w / s; ch = h / s; if (ch > 1920) ch = 1920
      left = -cw / 2 + 24; right = cw / 2 - 190 - 24; top = ch / 2 - 110 - 5; bottom = -ch / 2 + 12
      z = (right - left) / 1952; if ((top - bottom) / 1000 < z) z = (top - bottom) / 1000; if (z > 1.2) z = 1.2
      x = (left + right) / 2 + z * (c - 3.5) * 186
      y = top - z * 605 + z * (480 - 100 * 164 / 134 * k)
    } else {
      s = w / 1440.0
      x = (c - 3.5) * 176
      y = 842 - 100 * k
    }
    printf "%d %d\n", x0 + w / 2 + x * s, y0 + h / 2 - y * s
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

# The table without the status bar (its clock ticks) and the button panel (the strip at the right
# in landscape).
table_part() {
  local top height width
  if [ "$LANDSCAPE" -eq 1 ]; then
    top=$((STAGE_Y + STAGE_H * 9 / 100))
    height=$((STAGE_H * 90 / 100))
    width=$((STAGE_X + STAGE_W * 91 / 100))
  else
    top=$((WIN_H * 6 / 100))
    height=$((WIN_H * 84 / 100))
    width=$WIN_W
  fi
  convert "$1" -crop "${width}x${height}+0+${top}" +repage "$2"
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
