#!/usr/bin/env bash
# A crash (SIGSEGV on the program thread): the terminal is reset from the signal handler, then
# the signal's default action ends the process (exit status 128 + 11 as the shell reports it).
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=crash PROBE_OUT="$WORK/probe" "$PROBE"
expect_terminal_restored "the crash" 139
echo "the crash ended the process by SIGSEGV with the terminal restored"
