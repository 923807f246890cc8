#!/usr/bin/env bash
# The window opens centred on the screen and shows the newest frame exactly: a page with every colour on every background and the
# cursor, made by _DISPLAY, and the same after the window is made larger, tiny or huge and springs
# back to 640 x 400 each time.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=colour_page PROBE_DUMP=$WORK/frame.raw start_program "$PROBE"
window=$(wait_for_window Untitled)
# Placed on the screen, centred: without a window manager nobody else would place it.
place=$(window_place "$window")
read -r screen_width _ screen_height <<<"$(screen_size)"
screen="$(((screen_width - 640) / 2)),$(((screen_height - 400) / 2))"
[[ "$place" == "$screen" ]] || fail "the window is at $place, expected centred at $screen"
wait_for_output "^displayed"
sleep 0.3
window_shows_frame "$window" "$WORK/frame.raw" || fail "the window does not show the newest frame"

for size in "900 700" "1 1" "5000 4000" "640 1"; do
  xdotool windowsize "$window" $size
  sleep 0.2
  wait_for_window_size "$window" "640 x 400"
done
sleep 0.3
window_shows_frame "$window" "$WORK/frame.raw" || fail "after the resize the window does not show the frame"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
