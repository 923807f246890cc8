#!/usr/bin/env bash
# Error 9 in the statement at line 123 shows the error dialog; Y (Yes) goes on with the next
# statement, and the program keeps running.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=error9 start_program "$PROBE"
dialog=$(wait_for_window "Unhandled Error #9")
text=$(xprop -id "$dialog" _MARROWGATE_DIALOG_TEXT)
expected='_MARROWGATE_DIALOG_TEXT(UTF8_STRING) = "Line: 123 (in main module)\nSubscript out of range\nContinue?"'
[[ "$text" == "$expected" ]] || fail "dialog text: $text"
grep -q "continued after line 123" "$OUT" && fail "the program went on while the dialog was open"

xdotool key y
wait_for_output "^continued after line 123$"
window_exists "Unhandled Error #9" && fail "the dialog is still open"
kill -0 "$PROGRAM_PID" || fail "the program ended after Yes"

"$SEND_CLOSE_REQUEST" "$(wait_for_window Untitled)"
expect_clean_exit "close request after Yes"
echo "Yes continued with the next statement"
