#!/usr/bin/env bash
# SIGTERM and SIGHUP end the program as closing the window does: exit code 0, the terminal as
# found.
source "$(dirname "$0")/lib/tmux.bash"

for signal in TERM HUP INT; do
  restart_pane 80 25 PROBE_MODE=keys PROBE_OUT="$WORK/probe" "$PROBE"
  wait_for_report started "the probe did not start"
  rm -f "$WORK/probe"
  kill -s "$signal" "$(program_pid)"
  expect_terminal_restored "SIG$signal" 0
  echo "SIG$signal: exit code 0, the terminal restored"
done
