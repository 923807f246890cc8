#!/usr/bin/env bash
# Ctrl+Break (Ctrl with the Pause key) in the game window ends the game with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME"
window=$(wait_for_window Untitled)
focus_window "$window"
xdotool key ctrl+Pause
expect_clean_exit "Ctrl+Break"
echo "Ctrl+Break ended the game with exit code 0"
