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
# The error comes before the game window exists, so the game window is the newer one: moved over
# the dialog, it must still be beneath it (xwininfo lists the root's children top-most first).
game=$(wait_for_window Untitled)
xdotool windowmove --sync "$game" 300 300
sleep 0.5
top=$(xwininfo -root -children | grep -m1 -E "^ +0x[0-9a-f]+ \"(Untitled|Unhandled Error #9)\"" | awk '{print $1}')
[[ $((top)) -eq $((dialog)) ]] || fail "the game window covers the dialog"

xdotool key y
wait_for_output "^continued after line 123$"
window_exists "Unhandled Error #9" && fail "the dialog is still open"
kill -0 "$PROGRAM_PID" || fail "the program ended after Yes"

"$SEND_CLOSE_REQUEST" "$game"
expect_clean_exit "close request after Yes"
echo "Yes continued with the next statement"
