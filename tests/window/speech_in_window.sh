#!/usr/bin/env bash
# The real game in a window on a desktop whose screen reader runs: the accessibility bus (on a
# session bus of the test's own) says so, and the game starts with spoken feedback on and speaks
# through a speech-dispatcher of the test's own (its socket, configuration and runtime folder in
# OUTDIR, the dummy output module speaking into libao's null device): the verdict of the deal,
# the place a key names, in English. Then a start without a speech service goes on silent with
# one line in the log.
#
# usage: speech_in_window.sh FREECELL READ_PREF WM_CLOSE A11Y_BUS OUTDIR
# Exit 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool, ImageMagick, dbus-daemon or
# speech-dispatcher here).
set -uo pipefail

GAME=$1
READ_PREF=$2
WM_CLOSE=$3
A11Y_BUS=$4
OUT=$5
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

for tool in dbus-daemon speech-dispatcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit $SKIP; }
done
BUS_PID=""
A11Y_PID=""
SPEECH_PID=""
stop_services() {
  for pid in "$A11Y_PID" "$SPEECH_PID" "$BUS_PID"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done
  cleanup
}
trap stop_services EXIT

# ---- a session bus of the test's own, with no service folder: nothing of the machine starts ----
mkdir -p "$OUT/bus"
cat >"$OUT/bus/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$OUT/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$OUT/bus/session.conf" --nofork --print-address=1 >"$OUT/bus/address" 2>"$OUT/bus/log" &
BUS_PID=$!
for _ in $(seq 50); do [ -s "$OUT/bus/address" ] && break; sleep 0.1; done
[ -s "$OUT/bus/address" ] || { echo "skipped: dbus-daemon does not start here"; exit $SKIP; }
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$OUT/bus/address")
"$A11Y_BUS" "$DBUS_SESSION_BUS_ADDRESS" true >"$OUT/bus/a11y.out" 2>&1 &
A11Y_PID=$!
for _ in $(seq 50); do grep -q ready "$OUT/bus/a11y.out" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$OUT/bus/a11y.out" || fail "the accessibility bus did not start: $(cat "$OUT/bus/a11y.out")"

# ---- a speech-dispatcher of the test's own ----
SD=$OUT/speech
mkdir -p "$SD/config" "$SD/run" "$SD/log" "$SD/home"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\nLogLevel 5\n' >"$SD/config/speechd.conf"
echo "default_driver=null" >"$SD/home/.libao"
env -i PATH="$PATH" HOME="$SD/home" XDG_RUNTIME_DIR="$SD/run" XDG_CONFIG_HOME="$SD/config" \
    XDG_CACHE_HOME="$SD/home" DBUS_SESSION_BUS_ADDRESS=disabled: \
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$SD/run/speechd.sock" --config-dir "$SD/config" --log-dir "$SD/log" \
    --pid-file "$SD/run/speechd.pid" >"$SD/log/stdout.txt" 2>&1 &
SPEECH_PID=$!
for _ in $(seq 100); do [ -S "$SD/run/speechd.sock" ] && break; sleep 0.05; done
[ -S "$SD/run/speechd.sock" ] || { echo "skipped: speech-dispatcher does not start here: $(tail -3 "$SD/log/stdout.txt")"; exit $SKIP; }
export SPEECHD_ADDRESS="unix_socket:$SD/run/speechd.sock"
heard() { grep -F "Incoming text: |<speak>$1" "$SD/log/speech-dispatcher.log" 2>/dev/null | grep -q .; }

key() {
  xdotool key --window "$WIN" "$@"
  sleep 0.15
}
spoken_is() { pref Setting | grep -q "\"isSpokenFeedbackSet\": *$1"; }

start_game --deal 617
wait_deal 617 0
log_has "a screen reader runs" || fail "the game did not find the screen reader"
wait_for 60 heard "This game can be won" || fail "the verdict of deal 617 was not said"
pass "with a screen reader running, the game speaks the verdict"
spoken_is true || fail "spoken feedback is not on in the settings: $(pref Setting)"
grep -q "^language=en" "$SD/log/speech-dispatcher.log" || fail "the speech was not asked for in English"

# The first name selects column 1, which is said with what it holds; the second lets it go.
key 1
wait_for 15 heard "column 1: " || fail "the place a key names was not said"
pass "a named place is said: $(grep -o "column 1: [^<]*" "$SD/log/speech-dispatcher.log" | head -1)"
key 1

key Escape
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS"

# ---- no speech service: one line in the log, and the game plays on ----
kill "$SPEECH_PID" 2>/dev/null
wait "$SPEECH_PID" 2>/dev/null
SPEECH_PID=""
export SPEECHD_ADDRESS="unix_socket:$OUT/no-speech-service"
start_game
wait_for 60 log_has "no speech service" || fail "a start without a speech service did not say so in the log"
key 1
key 1
key 2
wait_still 30
[ "$(grep -c "no speech service" "$LOG")" -eq 1 ] || fail "the log says more than once that there is no speech service"
key Escape
wait_exit 30
[ "$QUIT_STATUS" -eq 0 ] || fail "the game quit with status $QUIT_STATUS"
pass "without a speech service the game logs one line and goes on"
