#!/usr/bin/env bash
# Measures the game's start-up: from the moment the process is started to the first frame that
# shows the table, and to the first deal at rest (the deal's flight is the same in every version,
# so differences there are start-up differences; polled, so within 10 ms), under its own Xvfb
# display, in a fresh data folder each run. Prints each run and the medians in milliseconds.
# Offline unless FREECELL_CONFIG_URL is set in the environment.
# Build the game first (a Release build gives the figures that matter).
#
# usage: bench/startup/measure_startup.sh [FREECELL] [RUNS]
set -euo pipefail
GAME=${1:-build/bin/freecell}
RUNS=${2:-9}
WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$WORK/display")"
export SDL_AUDIODRIVER=dummy

times=()
rests=()
for run in $(seq "$RUNS"); do
  data=$WORK/data-$run
  log=$data/freecell.log
  start=$(date +%s.%N)
  "$GAME" --deal 617 --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  rested=""
  for _ in $(seq 1000); do
    if grep -q "table at rest" "$log" 2>/dev/null; then
      rested=$(date +%s.%N)
      break
    fi
    sleep 0.01
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  drawn=$(sed -n 's/.*first table drawn at unix time \([0-9.]*\).*/\1/p' "$log" | head -1)
  [ -n "$drawn" ] || { echo "run $run: no table drawn within 6 s"; exit 1; }
  ms=$(awk -v a="$start" -v b="$drawn" 'BEGIN { printf "%d", (b - a) * 1000 }')
  [ -n "$rested" ] || { echo "run $run: the deal was not at rest within 10 s"; exit 1; }
  rest=$(awk -v a="$start" -v b="$rested" 'BEGIN { printf "%d", (b - a) * 1000 }')
  echo "run $run: table drawn ${ms} ms, deal at rest ${rest} ms ($(grep -o '[0-9]* ms after main' "$log" | head -1))"
  times+=("$ms")
  rests+=("$rest")
done
median() { printf "%s\n" "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "median over $RUNS runs: first drawn table $(median "${times[@]}") ms, first deal at rest $(median "${rests[@]}") ms"
