#!/usr/bin/env bash
# _DISPLAY after a screen change shows the whole change at once: while the program rewrites every
# row slowly, the window shows the screen from before the change, then the screen after it, never
# a mixture.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=display_change PROBE_DUMP=$WORK/frame.raw start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^first shown"
sleep 0.2
frame_pixels "$WORK/frame.raw" 640 400 "$WORK/before.rgb"
shots=0 others=0
while ! grep -q "^second shown" "$OUT"; do
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
  window_pixels "$window" "$WORK/shot.rgb"
  shots=$((shots + 1))
  # Kept to be compared with the screen after the change once the program has dumped it.
  cmp -s "$WORK/shot.rgb" "$WORK/before.rgb" || mv "$WORK/shot.rgb" "$WORK/other$((others += 1)).rgb"
done
((shots >= 3)) || fail "only $shots pictures taken during the change"
sleep 0.3
frame_pixels "$WORK/frame.raw" 640 400 "$WORK/after.rgb"
for ((i = 1; i <= others; i++)); do
  cmp -s "$WORK/other$i.rgb" "$WORK/after.rgb" || fail "during the change the window showed neither screen"
done
window_shows_frame "$window" "$WORK/frame.raw" || fail "the window does not show the changed screen"
echo "$shots pictures during the change: $((shots - others)) of the screen before it, $others after"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
