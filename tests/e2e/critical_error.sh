#!/usr/bin/env bash
# Error 257 while error 9 of the same statement is pending: "Out of memory" titled
# "Critical Error #1" at once, never the dialog of error 9, and the end with exit code 0 after OK.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=error257 start_program "$PROBE"
dialog=$(wait_for_window "Critical Error #1")
text=$(xprop -id "$dialog" _MARROWGATE_DIALOG_TEXT)
[[ "$text" == '_MARROWGATE_DIALOG_TEXT(UTF8_STRING) = "Out of memory"' ]] || fail "box text: $text"
window_exists "Unhandled Error #9" && fail "the pending error 9 was shown"

xdotool key Return
expect_clean_exit "the critical error"
grep -q "continued after error 257" "$OUT" && fail "a statement ran after the critical error"
echo "Critical Error #1 ended the program with exit code 0"
