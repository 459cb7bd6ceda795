#!/usr/bin/env bash
# Measures the game at rest in a real window under its own Xvfb display: the resident memory
# after the first deal with where it goes (the largest mappings), then, past the idle delay, the
# CPU time of the whole process over ten seconds and the frames and presents per second the
# frame meter logs. Build the game first (a Release build gives the figures that matter).
#
# usage: bench/window/measure_idle.sh [FREECELL] [WIDTHxHEIGHT of the screen]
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

FREECELL_FRAME_STATS=1 "$GAME" --deal 617 --data-dir "$WORK/data" >/dev/null 2>&1 &
GAME_PID=$!
timeout 60 xdotool search --sync --onlyvisible --name '^FreeCell$' >/dev/null
until grep -q "table at rest" "$LOG" 2>/dev/null; do sleep 0.2; done
sleep 4
echo "resident memory after the first deal: $(awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$GAME_PID/status") MiB; largest parts:"
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6 } /^Rss:/ { rss[name] += $2 }
     END { for (n in rss) if (rss[n] >= 1024) printf "  %6.1f MiB  %s\n", rss[n] / 1024, n }' "/proc/$GAME_PID/smaps" | sort -rn | head -8

# Past the idle delay (5 s without input), ten seconds of rest.
sleep 3
ticks=$(getconf CLK_TCK)
cpu0=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"); t0=$(date +%s.%N)
sleep 10
cpu1=$(awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"); t1=$(date +%s.%N)
awk -v c="$((cpu1 - cpu0))" -v k="$ticks" -v a="$t0" -v b="$t1" \
  'BEGIN { printf "process CPU at rest: %.2f%% of one core over %.1f s\n", 100 * c / k / (b - a), b - a }'
grep "Window frames" "$LOG" | tail -5 | sed 's/.*Window /  /'
grep -m1 "App window:" "$LOG" | sed "s/.*App window: //" || true
