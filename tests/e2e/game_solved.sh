#!/usr/bin/env bash
# The shortest win, played in the real window: the introduction's three keys, WEST, PRESENT
# EVIDENCE before the doctor, the two pages of the solved ending in yellow on blue, END's key and
# exit code 0.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

start_game
introduction
shot "$WORK/turn.png"
(($(colour_share "$WORK/turn.png" 0000AA) == 0)) || fail "the turn screen is not dark grey on black"
command "west"
command "present evidence"
wait_for_screen "the solved ending" 0000AA 80
(($(colour_share "$WORK/screen.png" FFFF55) > 0)) || fail "the ending has no yellow text"
solved_ending_ends_game "the solved ending"
echo "the solved ending was shown in yellow on blue and the game ended with exit code 0"
