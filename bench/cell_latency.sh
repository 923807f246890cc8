#!/usr/bin/env bash
# Measures how long a changed cell takes to reach the window with automatic display on (frames
# from the display thread about every 32 ms, two of its passes), from the PRINT to the moment the
# X server has the new pixels. Usage: bench/cell_latency.sh <marrowgate> <build dir>, under an X
# display (for instance xvfb-run -a).
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"

PROBE_MODE=cell_latency PROBE_WINDOW_ID=$WORK/window_id start_program "$PROBE"
window=$(wait_for_window Untitled)
echo "$window" >"$WORK/window_id"
wait_for_output "^latency"
grep "^latency" "$OUT"
