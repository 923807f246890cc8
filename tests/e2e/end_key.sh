#!/usr/bin/env bash
# END waits for a new key: the key that was pending when the program ended (Enter) is drained and
# does not end the wait; the next key ends the process with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=end_after_sleep start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^waiting$"
focus_window "$window"
xdotool key Return
wait_for_output "^ending$"
sleep 1
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the pending Enter ended the wait"
xdotool key a
expect_clean_exit "a key after END"
echo "END drained the pending Enter and ended at the next key with exit code 0"
