#!/usr/bin/env bash
# The game executable in a terminal (marrowgate --terminal), Ctrl+C at the introduction: Break
# ends it with exit code 0 and the terminal as found.
source "$(dirname "$0")/lib/tmux.bash"

# PROBE_MODE is for the probe that stands in for the game where no window is built; the game ignores it.
start_pane 80 25 PROBE_MODE=game "$GAME" --terminal
wait_for_text "You have not slept in two days" "the introduction"
state=$(tmx display-message -p -t t 'alternate=#{alternate_on}')
[[ "$state" == "alternate=1" ]] || fail "the game does not play on the alternate screen: $state"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "Ctrl+C ended the game with exit code 0, the terminal restored"
