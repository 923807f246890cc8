#!/usr/bin/env bash
# A wrong accusation, played in the real window: to Lucy at the end of the small hallway
# (NORTH, EAST, EAST, NORTH), PRESENT EVIDENCE, the wrong-accusation ending in yellow on blue,
# END's key and exit code 0.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

start_game
introduction
for direction in north east east north; do command "$direction"; done
command "present evidence"
wait_for_screen "the wrong-accusation ending" 0000AA 80
press space
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended before END's key"
xdotool key space
expect_clean_exit "END's key after the wrong accusation"
echo "the wrong accusation ended in yellow on blue and the game ended with exit code 0"
