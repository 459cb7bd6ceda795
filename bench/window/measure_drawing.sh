#!/usr/bin/env bash
# Measures the cost of drawing in the real window under Xvfb (SDL's software renderer, as for a
# player without a working GPU driver), at each screen size given, RUNS times each: the main
# thread's CPU time per presented frame (median, 95th percentile, max) during the first deal, a
# slow drag, a solution played at 3x (after 20 new deals), a whole deal played with the keys and
# its win dance; the time from the start to the first frame (the loading screen) and to the first
# drawn table; the resident memory after the 20 deals and after the solution, and its peak. CPU time, not wall time:
# the machine may be shared, so its load average is printed with each run.
# Build the game first (a Release build gives the figures that matter).
#
# usage: bench/window/measure_drawing.sh [BUILD_DIR] [RUNS] [WIDTHxHEIGHT ...]
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-build}
RUNS=${2:-3}
shift 2 2>/dev/null || shift $#
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(1920x1080 1280x800)
GAME=$BUILD/bin/freecell
CLI=$BUILD/bin/freecell-cli
READ_PREF=$BUILD/bin/read-pref
WM_CLOSE=$BUILD/bin/wm-close
DEAL=617
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for tool in "$GAME" "$CLI" "$READ_PREF" "$WM_CLOSE"; do
  [ -x "$tool" ] || { echo "build $tool first"; exit 2; }
done

now() { date +%s.%N; }
rss_kib() { awk "/^$1:/ { print \$2 }" "/proc/$GAME_PID/status"; }
any_rests() { grep -c "table at rest" "$LOG" 2>/dev/null; }
more_rests() { [ "$(any_rests)" -gt "$1" ]; }
# A point of the stage given as shares of its width and height, in window pixels.
stage_xy() {
  awk -v fx="$1" -v fy="$2" -v w="$STAGE_W" -v h="$STAGE_H" -v x0="$STAGE_X" -v y0="$STAGE_Y" \
    'BEGIN { printf "%d %d\n", x0 + fx * w, y0 + fy * h }'
}
click_stage() {
  local x y
  read -r x y < <(stage_xy "$1" "$2")
  xdotool mousemove --window "$WIN" "$x" "$y" click 1
}
# The frames presented between two unix times, as "N median p95 max" in milliseconds.
frame_stats() {
  python3 - "$OUT/frames.txt" "$1" "$2" <<'EOF'
import sys
path, a, b = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
cpu = sorted(float(c) for t, c, p in (l.split() for l in open(path) if l.strip()) if a <= float(t) <= b and p == "1")
if not cpu:
    print("0 - - -")
else:
    pick = lambda q: cpu[min(len(cpu) - 1, int(q * len(cpu)))]
    print("%d %.2f %.2f %.2f" % (len(cpu), pick(0.5), pick(0.95), cpu[-1]))
EOF
}
report() {
  local n med p95 max
  read -r n med p95 max < <(frame_stats "$2" "$3")
  printf "  %-22s %4d frames: median %6s ms, p95 %6s ms, max %6s ms\n" "$1" "$n" "$med" "$p95" "$max"
}

one_run() {
  local size=$1
  SCREEN=$size
  OUT=$WORK/$size-$RUN
  mkdir -p "$OUT"
  # shellcheck source=../../tests/window/window_lib.sh
  source "$HERE/../../tests/window/window_lib.sh"
  # The window opens at the whole screen's size: the store holds its place as a player left it.
  mkdir -p "$DATA"
  (umask 077 && python3 - "$DB" "${size%x*}" "${size#*x}" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)")
for key, value in (("WindowX", 0), ("WindowY", 0), ("WindowWidth", int(sys.argv[2])), ("WindowHeight", int(sys.argv[3]))):
    db.execute("INSERT INTO prefs VALUES (?, 'int', ?)", (key, value))
db.commit()
EOF
  )
  local load_start started deal_end drag0 drag1 keys0 keys1 dance0 dance1 solve0 solve1
  load_start=$(cut -d' ' -f1-3 /proc/loadavg)
  started=$(now)
  FREECELL_FRAME_TRACE=$OUT/frames.txt start_game --deal "$DEAL"
  wait_for 60 more_rests 0 || fail "the first deal did not come to rest"
  deal_end=$(now)
  wait_still 30

  # A slow drag of column 4's top card to column 7 and back, let go where it can't stay.
  local fx fy tx ty i
  read -r fx fy < <(card_xy 3 6)
  read -r tx ty < <(card_xy 6 3)
  drag0=$(now)
  xdotool mousemove --window "$WIN" "$fx" "$fy" mousedown 1
  for i in $(seq 1 30) $(seq 29 -1 0); do
    xdotool mousemove --window "$WIN" $((fx + (tx - fx) * i / 30)) $((fy + (ty - fy) * i / 30 + 20))
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 1
  drag1=$(now)

  # Twenty deals, each a new game (F2) that comes to rest.
  local rested
  for i in $(seq 20); do
    rested=$(any_rests)
    xdotool key --window "$WIN" F2
    wait_for 60 more_rests "$rested" || fail "new deal $i did not come to rest"
  done
  sleep 3
  local rss_deals
  rss_deals=$(rss_kib VmRSS)

  # The play menu's Solve From Here, at 3x (its buttons in the landscape strip's place).
  click_stage 0.9674 0.287
  sleep 1
  click_stage 0.7931 0.9145
  sleep 0.5
  solve0=$(now)
  click_stage 0.967 0.630
  wait_for 120 log_has "solution played out" || fail "the solution did not play out"
  solve1=$(now)
  sleep 3
  local rss_solved
  rss_solved=$(rss_kib VmRSS)

  # The result window's New Game, then that deal played whole with the keys, and its win.
  rested=$(any_rests)
  click_stage 0.3854 0.805
  wait_for 60 more_rests "$rested" || fail "the result window's New Game dealt nothing"
  local deal
  deal=$(grep -o "StageManager deal [0-9-]*" "$LOG" | tail -1 | awk '{ print $3 }')
  "$CLI" solve "$deal" >"$OUT/solution.txt" || fail "no solution of deal $deal"
  wait_still 30
  # The whole deal with the keys: the source's name, then the target's.
  local move=0 src dst count
  keys0=$(now)
  while read -r src dst count; do
    move=$((move + 1))
    xdotool key --window "$WIN" "$src"
    xdotool key --window "$WIN" "$dst"
    wait_for 10 pref_is Move "$move" || fail "key move $move ($src $dst $count) was not made"
    # The keys wait for a still table: the card lands and settles first.
    sleep 0.7
  done <"$OUT/solution.txt"
  keys1=$(now)

  wait_for 30 log_has "dancing figure" || fail "no card dance after the win"
  dance0=$(now)
  wait_for 40 log_has "dance ended" || click_stage 0.5 0.5
  dance1=$(now)

  local peak load_end
  peak=$(rss_kib VmHWM)
  load_end=$(cut -d' ' -f1-3 /proc/loadavg)
  "$WM_CLOSE" "$WIN"
  wait_exit 30

  local first table
  first=$(sed -n 's/.*first frame drawn at unix time \([0-9.]*\).*/\1/p' "$LOG" | head -1)
  table=$(sed -n 's/.*first table drawn at unix time \([0-9.]*\).*/\1/p' "$LOG" | head -1)
  echo "run $RUN at $size: load average $load_start at the start, $load_end at the end"
  awk -v s="$started" -v a="${first:-0}" -v b="${table:-0}" \
    'BEGIN { printf "  start to loading screen %d ms, to the table %d ms\n", (a - s) * 1000, (b - s) * 1000 }'
  report "deal" "${table:-$started}" "$deal_end"
  report "drag" "$drag0" "$drag1"
  report "keyboard play" "$keys0" "$keys1"
  report "win dance" "$dance0" "$dance1"
  report "solution at 3x" "$solve0" "$solve1"
  echo "  resident memory: after 20 deals $((rss_deals / 1024)) MiB, after the solution $((rss_solved / 1024)) MiB, peak $((peak / 1024)) MiB"
}

for size in "${SIZES[@]}"; do
  for RUN in $(seq "$RUNS"); do
    (one_run "$size")
  done
done
