#!/usr/bin/env bash
# Error 9 at line 123, answered with a mouse click on No: the program ends with exit code 0
# without running another statement.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=error9 start_program "$PROBE"
dialog=$(wait_for_window "Unhandled Error #9")
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# The two buttons, 80 pixels wide with 10 between them, sit centred 16 pixels above the bottom
# edge and are 25 pixels high with the server's built-in font: No is right of the centre.
xdotool mousemove --window "$dialog" $((WIDTH / 2 + 45)) $((HEIGHT - 16 - 12)) click 1
expect_clean_exit "No"
grep -q "continued after line 123" "$OUT" && fail "a statement ran after No"
echo "No ended the program with exit code 0"
