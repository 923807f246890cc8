#!/usr/bin/env bash
# A wrong accusation in a terminal: NORTH, EAST, EAST, NORTH, PRESENT EVIDENCE, the ending, END's
# key and exit code 0, each stable screen's cells equal to the runtime's page.
source "$(dirname "$0")/lib/tmux.bash"

start_game
introduction
for direction in north east east north; do
  command "$direction"
  wait_for_prompt
  expect_page_shown "the turn screen after $direction" 2
done
command "present evidence"
sleep 1
expect_page_shown "the wrong-accusation ending"
colour_written 48 0000aa "the ending has no blue background"
keys Space
wait_for_text "Press any key to continue" "END's message"
expect_page_shown "END's message on row 25"
keys Space
expect_terminal_restored "END's key after the wrong accusation" 0
echo "the wrong accusation was shown cell for cell and the game ended with exit code 0, the terminal restored"
