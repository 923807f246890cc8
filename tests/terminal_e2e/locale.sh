#!/usr/bin/env bash
# A terminal whose character set is not UTF-8 (LC_ALL=C) gets ASCII only: the error box drawn in
# + = | with its title whole. UTF-8's bytes would include C1 controls there (0x90 opens a device
# control string, 0x9D an operating-system command) that swallow the text after them.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 LC_ALL=C LANG=C PROBE_MODE=error9 PROBE_OUT="$WORK/probe" "$PROBE"
tmx pipe-pane -O -t t "cat >> $WORK/output"
wait_for_text "+= Unhandled Error #9 =" "the error box's top edge in ASCII"
for text in "| Line: 123 (in main module)" "| Subscript out of range" "[ Yes ]"; do
  screen_text | grep -qF -- "$text" || fail "the box lacks \"$text\""
done
LC_ALL=C grep -q $'[\x80-\xff]' "$WORK/output" && fail "bytes above 127 were written: $(LC_ALL=C grep -ao $'[\x80-\xff]' "$WORK/output" | head -3 | od -An -tx1)"
keys n
expect_terminal_restored "No in the error dialog" 0
echo "the error box was drawn in ASCII, its title whole, no byte above 127 written"
