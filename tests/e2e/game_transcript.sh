#!/usr/bin/env bash
# The shortest win played in the real window with a transcript and speech asked for, where no
# speech server can be reached: one line on standard error says speech is off, the game goes on
# silent, and the transcript equals the checked-in one (its date line aside). Each key waits until
# the screen before it has stood still long enough to be taken, as a listening player's would.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

EXPECTED=$(dirname "$0")/../speech/shortest_win_transcript.txt
TRANSCRIPT=$WORK/transcript.txt
export SPEECHD_ADDRESS=unix_socket:$WORK/no-speech-server.sock
# The client library would otherwise start a real server in the missing one's place.
export SPEECHD_CMD=/bin/false

# Longer than the quarter second a screen must stand still.
listen() { sleep 0.6; }

start_game --speak --transcript "$TRANSCRIPT"
for _ in 1 2 3; do listen; press space; done
wait_for_prompt; listen
command "west"
wait_for_prompt; listen
command "present evidence"
wait_for_screen "the solved ending" 0000AA 80
listen; press space
listen; press space
listen
xdotool key space
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] || fail "END's key after the solved ending: exit code $EXIT_CODE, expected 0"

[[ $(grep -c . "$ERR") == 1 ]] || fail "standard error holds more than the one line about speech"
grep -q "^marrowgate: speech is off: cannot reach speech-dispatcher" "$ERR" || fail "no line saying speech is off"
sed '1s/^\(Marrowgate transcript, \)[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\} [0-9]\{2\}:[0-9]\{2\}$/\1YYYY-MM-DD HH:MM/' \
  "$TRANSCRIPT" >"$WORK/normalised.txt"
diff -u "$EXPECTED" "$WORK/normalised.txt" >&2 || fail "the transcript differs from the expected one"
echo "the transcript of the shortest win played in the window equals the expected one; speech off in one line"
