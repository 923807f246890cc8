#!/usr/bin/env bash
# The main routine's end: END's message on row 25 under the last page, then its key: exit code 0,
# the terminal as found.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=end PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "Press any key to continue" "END's message"
[[ "$(screen_text | sed -n 1p)" == "the last page" ]] || fail "row 1 is not the last page"
[[ "$(screen_text | sed -n 25p)" == "Press any key to continue" ]] || fail "END's message is not on row 25"
keys Space
expect_terminal_restored "END's key" 0
echo "END's key ended the program with exit code 0, the terminal restored"
