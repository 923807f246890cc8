#!/usr/bin/env bash
# The shortest win in a terminal: the introduction, WEST, PRESENT EVIDENCE before the doctor, the
# two pages of the solved ending, END's key and exit code 0. At each screen the terminal's cells
# (character, foreground and background) equal the runtime's page; the clock row of the turn
# screens changes every frame and is left out there.
source "$(dirname "$0")/lib/tmux.bash"

start_game
introduction
expect_page_shown "first turn screen" 2
command "west"
wait_for_prompt
expect_page_shown "the doctor's turn screen" 2
command "present evidence"
wait_for_text "the doctor screams" "the solved ending"
expect_page_shown "the solved ending, first page"
colour_written 38 ffff55 "the ending has no yellow text"
colour_written 48 0000aa "the ending has no blue background"
keys Space
expect_page_shown "the solved ending, second page"
keys Space
wait_for_text "Press any key to continue" "END's message"
expect_page_shown "END's message on row 25"
keys Space
expect_terminal_restored "END's key after the solved ending" 0
echo "the solved ending was shown cell for cell and the game ended with exit code 0, the terminal restored"
