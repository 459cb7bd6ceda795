#!/usr/bin/env bash
# Measures the running window under its own Xvfb display: the main thread's CPU time per frame
# during the first deal, at rest, and during a new deal (F2); the resident memory after a deal,
# with its largest mappings; and, past the idle delay, the whole process's CPU time over ten
# seconds at rest and the presents per second. Build the game first (a Release build gives the
# figures that matter).
#
# usage: bench/window/measure_frames.sh [FREECELL] [WIDTHxHEIGHT of the screen]
set -euo pipefail
GAME=${1:-build/bin/freecell}
SCREEN=${2:-1280x1024}
WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$WORK/display")"
export SDL_AUDIODRIVER=dummy
LOG=$WORK/data/freecell.log

# Half-second periods: a deal takes a few of them.
FREECELL_FRAME_STATS=0.5 "$GAME" --deal 617 --data-dir "$WORK/data" >/dev/null 2>&1 &
GAME_PID=$!
WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^FreeCell$' | head -1)
rests() { grep -c "table at rest" "$LOG" 2>/dev/null || true; }
until [ "$(rests)" -ge 1 ]; do sleep 0.2; done
sleep 4
RSS_AFTER_DEAL=$(awk '/VmRSS/ { print $2 }' "/proc/$GAME_PID/status")
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6 } /^Rss:/ { rss[name] += $2 }
     END { for (n in rss) if (rss[n] >= 1024) printf "  %6.1f MiB  %s\n", rss[n] / 1024, n }' \
  "/proc/$GAME_PID/smaps" | sort -rn | head -8 >"$WORK/mappings"
# Past the idle delay (5 s without input), ten seconds of rest for the whole process.
sleep 3
CPU0=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"); T0=$(date +%s.%N)
LOG_LINES_BEFORE=$(wc -l <"$LOG")
sleep 10
CPU1=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"); T1=$(date +%s.%N)
IDLE_LINES=$(tail -n +"$((LOG_LINES_BEFORE + 1))" "$LOG" | grep "Window frames" || true)
xdotool key --window "$WIN" F2
until [ "$(rests)" -ge 2 ]; do sleep 0.2; done
sleep 3
RSS_AFTER_SECOND=$(awk '/VmRSS/ { print $2 }' "/proc/$GAME_PID/status")
kill "$GAME_PID"
wait "$GAME_PID" || true
GAME_PID=""

# Frame lines between two markers, as "mean max fps" rows.
frames() {
  awk -v from="$1" -v upto="$2" '
    index($0, from) { on = 1; next }
    upto != "" && index($0, upto) { on = 0 }
    on && /Window frames/ {
      for (i = 1; i <= NF; i++) { if ($i == "mean") mean = $(i + 1); if ($i == "max") max = $(i + 1) }
      fps = $8; gsub(/\(/, "", fps)
      print mean, max, fps
    }' "$LOG"
}
summary() {
  awk -v what="$1" '{ n++; m += $1; if ($2 > x) x = $2; f += $3 }
    END { if (n) printf "%-26s %2d periods: cpu per frame mean %.2f ms, worst frame %.2f ms, %.0f frames/s\n", what, n, m / n, x, f / n }'
}
frames "main scene entered" "table at rest: deal 617" | summary "first deal (617)"
frames "table at rest: deal 617" "StageManager deal" | tail -n +2 | summary "at rest"
awk 'index($0, "StageManager deal") { c++ } c == 2' "$LOG" >"$WORK/second.log"
awk -v from="StageManager deal" 'index($0, from) { on = 1; next } index($0, "table at rest") { on = 0 }
  on && /Window frames/ { for (i = 1; i <= NF; i++) { if ($i == "mean") mean = $(i + 1); if ($i == "max") max = $(i + 1) }
  fps = $8; gsub(/\(/, "", fps); print mean, max, fps }' "$WORK/second.log" | summary "new deal (F2)"
echo "resident memory after the first deal: $((RSS_AFTER_DEAL / 1024)) MiB; after the second: $((RSS_AFTER_SECOND / 1024)) MiB"
echo "largest mappings after the first deal:"
cat "$WORK/mappings"
awk -v c="$((CPU1 - CPU0))" -v k="$(getconf CLK_TCK)" -v a="$T0" -v b="$T1" \
  'BEGIN { printf "process CPU at rest past the idle delay: %.2f%% of one core over %.1f s\n", 100 * c / k / (b - a), b - a }'
echo "$IDLE_LINES" | awk '/presents/ { for (i = 1; i <= NF; i++) if ($i == "presents") p += $(i + 1); f += $4; s += $6 }
  END { if (s > 0) printf "at rest past the idle delay: %.1f frames/s, %.1f presents/s\n", f / s, p / s }'
grep -m1 "App window:" "$LOG" | sed "s/.*App window: //" || true
[ -n "${KEEP_LOG:-}" ] && cp "$LOG" "$KEEP_LOG"
exit 0
