#!/usr/bin/env bash
# _TITLE sets the terminal's title.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=title PROBE_OUT="$WORK/probe" "$PROBE"
deadline=$((SECONDS + WAIT_S))
until [[ "$(tmx display-message -p -t t '#{pane_title}')" == "Probe title" ]]; do
  ((SECONDS < deadline)) || fail "the title is \"$(tmx display-message -p -t t '#{pane_title}')\""
  sleep 0.1
done
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "_TITLE set the terminal's title"
