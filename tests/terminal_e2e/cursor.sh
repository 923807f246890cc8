#!/usr/bin/env bash
# The cursor where the page has it and as its scan lines shape it: LOCATE 5, 12, 1, 0, 7 gives a
# block (whole cell), LOCATE 9, 30, 1, 4, 4 an underline (one line), then END's message. The
# shapes are read from what the program wrote (tmux keeps no shape to ask for).
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=cursor PROBE_OUT="$WORK/probe" "$PROBE"
tmx pipe-pane -O -t t "cat >> $WORK/output"
sleep 1
keys Space
wait_for_report block "the probe did not start"
expect_page_shown "the block cursor"
[[ "$cursor" == "11,4,1" ]] || fail "the block cursor is at $cursor"
grep -qF $'\e[1 q' "$WORK/output" || fail "no block cursor shape was written"
keys Space
wait_for_report underline "no second LOCATE"
expect_page_shown "the underline cursor"
[[ "$cursor" == "29,8,1" ]] || fail "the underline cursor is at $cursor"
grep -qF $'\e[3 q' "$WORK/output" || fail "no underline cursor shape was written"
keys Space
wait_for_text "Press any key to continue" "END's message"
expect_page_shown "END's message"
keys Space
expect_terminal_restored "END's key" 0
echo "the cursor followed the page: a block, then an underline, then under END's message"
