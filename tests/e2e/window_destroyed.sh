#!/usr/bin/env bash
# Another client destroying the game window (xdotool windowclose) counts as a close request: the
# game ends with exit code 0 and the toolkit's complaints about the vanished window stay quiet.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME"
window=$(wait_for_window Untitled)
xdotool windowclose "$window"
expect_clean_exit "window destroyed"
echo "the destroyed window ended the game with exit code 0"
