#!/usr/bin/env bash
# The speech server stops under the window game with --speak, once at the prompt and once on a
# reply screen; the keys and screens after each stop neither end the game nor say more than one
# line each; the game answers HELP afterwards (its transcript shows it), speech comes back by
# itself with a new server, and END ends the game with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"
STAND_IN=$BUILD_DIR/tests/stand_in_speech_server
source "$(dirname "$0")/../speech/e2e/stand_in_server.bash"
trap 'stop_speech_server_at_exit; cleanup' EXIT
TRANSCRIPT=$WORK/transcript.txt

# Longer than the quarter second a screen must stand still.
listen() { sleep 0.6; }
alive() { kill -0 "$PROGRAM_PID" 2>/dev/null || { wait_for_exit; fail "$1: the game ended with exit code $EXIT_CODE"; }; }
transcript_shows() {
  local deadline=$((SECONDS + WAIT_S))
  until [[ $(grep -cF -- "$1" "$TRANSCRIPT") -ge $2 ]]; do
    ((SECONDS < deadline)) || fail "$3: the transcript does not show \"$1\" $2 times"
    sleep 0.1
  done
}

start_speech_server "$WORK/spoken1.txt"
start_game --speak --transcript "$TRANSCRIPT"
wait_for_spoken "$WORK/spoken1.txt" "You have not slept in two days" "the introduction"
introduction
listen
wait_for_spoken "$WORK/spoken1.txt" "If you are stuck just type HELP." "the first turn screen"

# At the prompt: the server goes; letters and Backspace are typed into the lost connection.
stop_speech_server
xdotool type --delay 80 "xy"; xdotool key BackSpace BackSpace; sleep 0.5
alive "keys at the prompt after the server stopped"
command "help"
transcript_shows "HERE ARE SOME BASIC COMMANDS" 1 "HELP after the server stopped at the prompt"
alive "the help screen after the server stopped"
listen; press space
wait_for_prompt; alive "back at the prompt"

# A new server: after the pause, the next screen speaks again.
start_speech_server "$WORK/spoken2.txt"
sleep 3.5
command "look"
wait_for_spoken "$WORK/spoken2.txt" "NORTH, SOUTH, OR WEST" "the exits screen once the server is back"

# On a reply screen: the server goes; the key that dismisses the screen goes into the lost
# connection.
stop_speech_server
listen; press space
wait_for_prompt; alive "the key on the reply screen after the server stopped"
command "help"
transcript_shows "HERE ARE SOME BASIC COMMANDS" 2 "HELP after the server stopped on a reply screen"
listen; press space
wait_for_prompt
command "end"
listen
xdotool key space
wait_for_exit
[[ "$EXIT_CODE" == 0 ]] || fail "END's key: exit code $EXIT_CODE, expected 0"
lines=$(grep -c . "$ERR" || true)
[[ "$lines" == 2 ]] || fail "standard error holds $lines lines, expected one for each stop"
[[ $(grep -c "^marrowgate: speech is off: " "$ERR") == 2 ]] || fail "the lines do not say speech is off"
echo "the window game survived the speech server stopping at the prompt and on a reply screen, spoke again with a new server, and ended with exit code 0"
