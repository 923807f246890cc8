#!/usr/bin/env bash
# A terminal smaller than 80 x 25, in either direction or both, is asked to grow (the window-size
# control sequence, which tmux does not honour) and shows what to do instead of the page, in
# words that fit its width; grown, it shows the page.
source "$(dirname "$0")/lib/tmux.bash"

# notice_for <columns> <rows> <text>: a pane of that size shows the notice's text (its lines
# joined), and no page.
notice_for() {
  restart_pane "$1" "$2" PROBE_MODE=end PROBE_OUT="$WORK/probe" "$PROBE"
  tmx pipe-pane -O -t t "cat >> $WORK/output.$1x$2"
  wait_for_report started "the probe did not start at $1 x $2"
  local deadline=$((SECONDS + WAIT_S))
  until [[ "$(screen_text | paste -sd' ')" == *"$3"* ]]; do
    ((SECONDS < deadline)) || fail "$1 x $2: no notice '$3'"
    sleep 0.1
  done
  sleep 1
  screen_text | grep -qF "the last page" && fail "$1 x $2: a page was drawn into the terminal"
  echo "$1 x $2: $(screen_text | paste -sd' ')"
}

notice_for 80 24 "Make this window one row taller: 80 × 25 needed, 80 × 24 now"
grep -qF $'\e[8;25;80t' "$WORK/output.80x24" || fail "the terminal was not asked to grow to 80 x 25"
# Too small one way only: a split pane, a narrow tall window.
notice_for 100 20 "Make this window 5 rows taller: 80 × 25 needed, 100 × 20 now"
grep -qF $'\e[8;25;100t' "$WORK/output.100x20" || fail "the 100 x 20 terminal was not asked to grow to 100 x 25"
notice_for 70 30 "Make this window 10 columns wider: 80 × 25 needed, 70 × 30 now"
notice_for 60 20 "Make this window 20 columns wider and 5 rows taller: 80 × 25 needed, 60 × 20 now"
[[ "$(screen_text | grep -c .)" == 2 ]] || fail "the notice is not wrapped to two lines of 60 columns"
keys C-c
expect_terminal_restored "Ctrl+C at the notice" 0

restart_pane 60 20 PROBE_MODE=end PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "Make this window" "the size notice"
tmx resize-window -t t -x 100 -y 30
wait_for_text "Press any key to continue" "the page after growing"
[[ "$(screen_text | sed -n 1p)" == "the last page" ]] || fail "the page is not at the top left"
screen_text | grep -qF "Make this window" && fail "the notice stayed"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "the size notice gave way to the page once the terminal grew"
