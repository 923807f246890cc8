#!/usr/bin/env bash
# Counts the game's wake-ups in a terminal (tmux, no X display): each thread's voluntary and
# involuntary context switches and the process's processor time over 10 s, while the introduction
# waits for a key, while the command prompt runs its 30 frames a second, and while a reply screen
# waits for a key.
# Usage: bench/terminal_wakeups.sh <marrowgate> <terminal probe> <build dir>
source "$(dirname "$0")/../tests/terminal_e2e/lib/tmux.bash"
source "$(dirname "$0")/../tests/e2e/lib/cpu_report.bash"

measure_s=10
start_pane 80 25 COLORTERM=truecolor "$GAME" --terminal
wait_for_text "You have not slept in two days" "the introduction"
PROGRAM_PID=$(program_pid)
sleep 1
report_wakeups "introduction waiting for a key" "$measure_s"
keys Space Space Space
wait_for_prompt
sleep 1
report_wakeups "command prompt" "$measure_s" 30
command "look"
sleep 1
report_wakeups "reply screen waiting for a key" "$measure_s"
keys C-c
