#!/usr/bin/env bash
# A fatal error: "Out of memory" titled "Critical Error #1" at once, never the pending error 9's
# dialog; after OK the process ends with exit code 0 and the terminal as found.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=error257 PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "Critical Error #1" "the critical error box"
screen_text | grep -qF "Out of memory" || fail "the box does not say Out of memory"
screen_text | grep -qF "[ OK ]" || fail "the box has no OK button"
screen_text | grep -qF "Unhandled Error #9" && fail "the pending error 9 was shown"
keys Enter
expect_terminal_restored "OK in the critical error box" 0
grep -q "continued after error 257" "$WORK/probe" && fail "a statement ran after the critical error"
echo "Critical Error #1 ended the program with exit code 0, the terminal restored"
