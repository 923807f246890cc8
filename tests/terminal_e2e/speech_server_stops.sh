#!/usr/bin/env bash
# The speech server stops under the terminal game with --speak, once at the prompt and once on a
# reply screen (the screens that wait for a key are cued as such while a server listens): the game
# goes on, answers HELP afterwards, speaks again once a new server is up,
# ends with exit code 0 at END's key, and says speech is off in one line for each stop (held back
# until the terminal is given back).
source "$(dirname "$0")/lib/tmux.bash"
# Where no game executable is built (the sanitizer builds) the probe plays the game, without --speak.
if [[ $(basename "$GAME") != marrowgate ]]; then
  echo "skipped: --speak needs the game's executable, which this build does not make"
  exit 77
fi
STAND_IN=$BUILD/tests/stand_in_speech_server
source "$(dirname "$0")/../speech/e2e/stand_in_server.bash"
trap 'stop_speech_server_at_exit; cleanup' EXIT

# Longer than the quarter second a screen must stand still.
listen() { sleep 0.6; }
running() { [[ -f "$WORK/exit_code" ]] && fail "$1: the game ended with exit code $(cat "$WORK/exit_code")"; return 0; }

start_speech_server "$WORK/spoken1.txt"
start_pane 80 25 env SPEECHD_ADDRESS="$SPEECHD_ADDRESS" SPEECHD_CMD=/bin/false \
  bash -c 'exec "$0" --terminal --speak 2>"$1"' "$GAME" "$WORK/stderr"
wait_for_text "You have not slept in two days" "the introduction"
wait_for_spoken "$WORK/spoken1.txt" "You have not slept in two days" "the introduction"
# The page waits for a key with no prompt of its own: the cue says so after its words.
wait_for_spoken "$WORK/spoken1.txt" "Press a key." "the introduction's wait for a key"
[[ $(sed -n 2p "$WORK/spoken1.txt") == "Press a key." ]] || fail "the key cue does not follow the first page's words"
listen; keys Space; listen; keys Space; listen; keys Space
wait_for_prompt
wait_for_spoken "$WORK/spoken1.txt" "If you are stuck just type HELP." "the first turn screen"

# At the prompt.
stop_speech_server
type_text "xy"; keys BSpace BSpace
running "keys at the prompt after the server stopped"
command "help"
wait_for_text "HERE ARE SOME BASIC COMMANDS" "the help screen after the server stopped at the prompt"
listen; keys Space
wait_for_prompt

# A new server: after the pause, the next screen speaks again.
start_speech_server "$WORK/spoken2.txt"
sleep 3.5
command "look"
wait_for_text "NORTH, SOUTH, OR WEST" "the exits screen"
wait_for_spoken "$WORK/spoken2.txt" "NORTH, SOUTH, OR WEST" "the exits screen once the server is back"
wait_for_spoken "$WORK/spoken2.txt" "Press a key." "the exits screen's wait for a key"
grep -A1 -F "NORTH, SOUTH, OR WEST" "$WORK/spoken2.txt" | tail -1 | grep -qx "Press a key." ||
  fail "the key cue does not follow the exits screen's words: $(cat "$WORK/spoken2.txt")"

# On a reply screen.
stop_speech_server
listen; keys Space
wait_for_prompt
running "the key on the reply screen after the server stopped"
command "help"
wait_for_text "HERE ARE SOME BASIC COMMANDS" "the help screen after the server stopped on a reply screen"
listen; keys Space
wait_for_prompt
command "end"
wait_for_text "Press any key to continue" "END's message"
keys Space
expect_terminal_restored "END's key" 0
lines=$(grep -c . "$WORK/stderr" || true)
[[ "$lines" == 2 ]] || fail "standard error holds $lines lines, expected one for each stop: $(cat "$WORK/stderr")"
[[ $(grep -c "^marrowgate: speech is off: " "$WORK/stderr") == 2 ]] || fail "the lines do not say speech is off"
echo "the terminal game survived the speech server stopping at the prompt and on a reply screen, spoke again with a new server, and ended with exit code 0"
