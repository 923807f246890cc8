#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows the size it needs on one line; grown, it shows the page.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 60 20 PROBE_MODE=end PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "needs a terminal of at least 80 x 25" "the size notice"
[[ "$(screen_text | grep -c .)" == 1 ]] || fail "the notice is not one line"
tmx resize-window -t t -x 100 -y 30
wait_for_text "Press any key to continue" "the page after growing"
[[ "$(screen_text | sed -n 1p)" == "the last page" ]] || fail "the page is not at the top left"
screen_text | grep -qF "needs a terminal" && fail "the notice stayed"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "the size notice gave way to the page once the terminal grew"
