#!/usr/bin/env bash
# Measures the processor time of the whole process over 10 s while a clock of five cells in the
# corner of a still page changes 30 times a second (frames by _DISPLAY), as at the game's prompt.
# Usage: bench/changing_cells_cpu.sh <marrowgate> <build dir>, under an X display.
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"

measure_s=10
PROBE_MODE=clock_corner start_program "$PROBE"
wait_for_window Untitled >/dev/null
sleep 1
report_cpu "clock changing 30 times a second" "$measure_s"
