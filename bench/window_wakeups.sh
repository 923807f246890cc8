#!/usr/bin/env bash
# Counts the game's wake-ups in its window under the current X display (for instance xvfb-run -a):
# each thread's voluntary and involuntary context switches and the process's processor time over
# 10 s, while the introduction waits for a key, while the command prompt runs its 30 frames a
# second, and while a reply screen waits for a key.
# Usage: bench/window_wakeups.sh <marrowgate> <build dir>
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"
source "$(dirname "$0")/../tests/e2e/lib/game_play.bash"

measure_s=10
start_game
sleep 1
report_wakeups "introduction waiting for a key" "$measure_s"
introduction
sleep 1
report_wakeups "command prompt" "$measure_s" 30
command "look"
sleep 1
report_wakeups "reply screen waiting for a key" "$measure_s"
