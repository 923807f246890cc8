#!/usr/bin/env bash
# END waits for a new key: the key that was pending when the program ended (Enter) is drained and
# does not end the wait; the window shows "Press any key to continue" alone on row 25 with row 24
# untouched; the next key ends the process with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=end_after_sleep start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^waiting$"
focus_window "$window"
xdotool key Return
wait_for_output "^ending$"
sleep 1
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the pending Enter ended the wait"

# lit <x> <y> <width> <height>: whether that part of the window holds any pixel that is not black.
lit() { [[ "$(convert "$WORK/end.png" -crop "${3}x${4}+${1}+${2}" +repage -format '%[fx:maxima.r]' info:)" != 0 ]]; }
import -window "$window" "png:$WORK/end.png"
# Row 25 (pixel rows 384 to 399): the 25 characters of the message, then nothing.
lit 0 384 200 16 || fail "no message on row 25"
lit 200 384 440 16 && fail "row 25 holds more than the message"
# Row 24 keeps "row 24" (six characters) and nothing after it.
lit 0 368 48 16 || fail "row 24 lost its text"
lit 48 368 592 16 && fail "row 24 changed after its text"
xdotool key a
expect_clean_exit "a key after END"
echo "END drained the pending Enter and ended at the next key with exit code 0"
