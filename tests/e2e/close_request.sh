#!/usr/bin/env bash
# The window manager's close button (a WM_DELETE_WINDOW message) ends the game with exit code 0,
# through the orderly shutdown and with nothing on stderr; the window stays until the very end.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME"
window=$(wait_for_window Untitled)
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
echo "closed with exit code 0"
