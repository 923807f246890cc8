#!/usr/bin/env bash
# Measures the processor time of the game waiting idle (program thread parked, window open) over
# 10 s, under the current X display. Usage: bench/idle_cpu.sh <marrowgate> <build dir>
# (for instance under xvfb-run: xvfb-run -a bench/idle_cpu.sh build/default/game/marrowgate build/default)
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"

measure_s=10
start_program "$GAME"
wait_for_window Untitled >/dev/null
sleep 1
report_cpu idle "$measure_s"
