#!/usr/bin/env bash
# Closing the window while END waits for a key ends the process with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=end_after_sleep start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^waiting$"
focus_window "$window"
xdotool key space
wait_for_output "^ending$"
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended without a key"
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "window closed during END"
echo "closing the window during END gave exit code 0"
