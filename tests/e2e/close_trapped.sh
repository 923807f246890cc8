#!/usr/bin/env bash
# A program that traps close requests sees the window manager's close button while the window
# stays open; when it stops trapping, the pending request ends it with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=trapped_close start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^started$"
"$SEND_CLOSE_REQUEST" "$window"
wait_for_output "^close request seen$"
window_exists Untitled || fail "the window went away on a close request that the program trapped"
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "second close request"
echo "the trapped close request reached the program and the window stayed"
