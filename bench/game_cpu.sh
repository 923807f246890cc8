#!/usr/bin/env bash
# Measures the game itself under the current X display: the time from start to the first frame of
# the introduction in the window (start-up waits for the next wall-clock second), and the
# processor time of the whole process while a screen waits for a key, while the command prompt
# runs its 30 frames a second, and while a reply screen waits.
# Usage: bench/game_cpu.sh <marrowgate> <build dir> (for instance under xvfb-run -a).
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"
source "$(dirname "$0")/../tests/e2e/lib/game_play.bash"

measure_s=20
# report <state>: the processor time of the next measure_s seconds.
report() { report_cpu "$1" "$measure_s"; }

started=$(date +%s%N)
start_program "$GAME"
GAME_WINDOW=$(wait_for_window Untitled)
# Each look at the window takes a screenshot: the time is good to about that long (tens of ms).
until shot "$WORK/first.png" && (($(colour_share "$WORK/first.png" 555555) > 0)); do sleep 0.01; done
printf 'start to the first frame of the introduction: %d ms\n' $((($(date +%s%N) - started) / 1000000))
focus_window "$GAME_WINDOW"
sleep 1
report "introduction waiting for a key"
introduction
report "command prompt"
command "look"
sleep 1
report "reply screen waiting for a key"
