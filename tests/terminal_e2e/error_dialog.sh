#!/usr/bin/env bash
# A runtime error's dialog as a text box in the terminal: the title, the line, the message and
# the question; Y goes on with the next statement, N ends the program with exit code 0.
source "$(dirname "$0")/lib/tmux.bash"

expect_box() {
  wait_for_text "Unhandled Error #9" "the error dialog"
  for text in "Line: 123 (in main module)" "Subscript out of range" "Continue?" "[ Yes ]" "[ No ]"; do
    screen_text | grep -qF -- "$text" || fail "the dialog lacks \"$text\""
  done
}

start_pane 80 25 PROBE_MODE=error9 PROBE_OUT="$WORK/probe" "$PROBE"
expect_box
keys y
wait_for_text "continued" "the statement after the error"
grep -q "continued after line 123" "$WORK/probe" || fail "the program did not go on after Yes"
screen_text | grep -qF "Unhandled Error" && fail "the dialog stayed after its answer"
wait_for_text "Press any key to continue" "END's message"
keys Space
expect_terminal_restored "Yes, then END's key" 0
echo "Yes: the program went on; END's key ended it with exit code 0, the terminal restored"

restart_pane 80 25 PROBE_MODE=error9 PROBE_OUT="$WORK/probe" "$PROBE"
expect_box
keys n
expect_terminal_restored "No in the error dialog" 0
grep -q "continued after line 123" "$WORK/probe" && fail "a statement ran after No"
echo "No: exit code 0, the terminal restored"

# SIGTERM while the dialog waits: the shutdown answers it as Escape does (No), no statement runs.
restart_pane 80 25 PROBE_MODE=error9 PROBE_OUT="$WORK/probe" "$PROBE"
expect_box
kill -TERM "$(program_pid)"
expect_terminal_restored "SIGTERM during the error dialog" 0
grep -q "continued after line 123" "$WORK/probe" && fail "a statement ran after the shutdown began"
echo "SIGTERM during the dialog: exit code 0, the terminal restored, no statement after"
