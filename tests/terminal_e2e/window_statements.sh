#!/usr/bin/env bash
# _TITLE sets the terminal's title; _SCREENX and _SCREENY answer the top-left corner; the other
# window statements return and change nothing; Alt+Enter is no key.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=window_statements PROBE_OUT="$WORK/probe" "$PROBE"
deadline=$((SECONDS + WAIT_S))
until [[ "$(tmx display-message -p -t t '#{pane_title}')" == "Probe title" ]]; do
  ((SECONDS < deadline)) || fail "the title is \"$(tmx display-message -p -t t '#{pane_title}')\""
  sleep 0.1
done
wait_for_report "window statements done" "the window statements did not return"
grep -q "^screen 0 0$" "$WORK/probe" || fail "_SCREENX/_SCREENY: $(grep screen "$WORK/probe")"
[[ "$(tmx display-message -p -t t '#{window_width}x#{window_height}')" == "80x25" ]] || fail "the terminal changed size"
: > "$WORK/probe"
tmx send-keys -t t M-Enter
sleep 0.5
grep -q inkey "$WORK/probe" && fail "Alt+Enter typed a key: $(cat "$WORK/probe")"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "_TITLE set the terminal's title, the other window statements returned, Alt+Enter typed nothing"
