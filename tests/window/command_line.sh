#!/usr/bin/env bash
# What freecell says and returns before any window opens: help, version, words it doesn't know
# (one line, status 2), and no display at all (one line, status 1).
# usage: command_line.sh FREECELL OUTDIR
set -uo pipefail
GAME=$1
OUT=$2
rm -rf "$OUT"
mkdir -p "$OUT"
failures=0

# expect NAME STATUS STDERR_LINES PATTERN -- ARGS...: runs the game with ARGS, checks its exit
# status, how many lines it wrote to stderr, and that stdout+stderr match PATTERN.
expect() {
  local name=$1 status=$2 lines=$3 pattern=$4
  shift 5
  "$@" >"$OUT/$name.out" 2>"$OUT/$name.err"
  local got=$? errlines
  errlines=$(grep -c '' "$OUT/$name.err")
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: status $got, expected $status"; failures=$((failures + 1))
  elif [ "$lines" != "-" ] && [ "$errlines" -ne "$lines" ]; then
    echo "FAIL $name: $errlines lines on stderr, expected $lines:"; cat "$OUT/$name.err"; failures=$((failures + 1))
  elif ! cat "$OUT/$name.out" "$OUT/$name.err" | grep -qE -- "$pattern"; then
    echo "FAIL $name: output does not match '$pattern':"; cat "$OUT/$name.out" "$OUT/$name.err"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)

expect help 0 0 "--deal N" -- "$GAME" --help
expect version 0 0 "^freecell [0-9]+\.[0-9]+\.[0-9]+$" -- "$GAME" --version
expect unknown-option 2 1 "^freecell: unknown option '--fullscreen'" -- "$GAME" --fullscreen
expect stray-word 2 1 "unknown option 'play'" -- "$GAME" play
expect deal-without-number 2 1 "--deal needs a deal number" -- "$GAME" --deal
expect deal-not-a-number 2 1 "--deal needs a deal number" -- "$GAME" --deal seven
expect deal-too-high 2 1 "--deal needs a deal number" -- "$GAME" --deal 1000001
expect deal-negative 2 1 "--deal needs a deal number" -- "$GAME" --deal=-1
expect data-dir-without-folder 2 1 "--data-dir needs a folder" -- "$GAME" --data-dir
# A bad word is reported even when a good one comes first, before any display is needed.
expect bad-after-good 2 1 "unknown option '-x'" -- "${nodisplay[@]}" "$GAME" --deal 617 -x
expect no-display 1 1 "^freecell: no display available" -- "${nodisplay[@]}" "$GAME" --deal 617 --data-dir "$OUT/data"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all passed"
