#!/usr/bin/env bash
# A line written to standard error while the game has the terminal stays off the page, and is
# there once the terminal is given back.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=error_line PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "Press any key to continue" "END's message"
grep -q "^started$" "$WORK/probe" || fail "the probe did not write its line"
screen_text | grep -q "a line on standard error" && fail "the line on standard error is on the page"
[[ "$(screen_text | sed -n 1p)" == "the page under the line" ]] || fail "row 1 is not the page"
keys Space
expect_terminal_restored "END's key" 0
screen_text | grep -q "^probe: a line on standard error$" || fail "the line on standard error was lost at the end"
echo "the line on standard error waited for the end of the game and was written then"
