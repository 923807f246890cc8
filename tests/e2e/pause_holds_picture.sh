#!/usr/bin/env bash
# While Pause holds the program the window keeps the picture it had, although the display thread
# goes on making frames of the blinking cursor; after the key that ends the pause it blinks again.
source "$(dirname "$0")/lib/e2e.bash"

# pictures <count>: takes that many pictures of the window 150 ms apart; prints how many differ
# from the first.
pictures() {
  local i changed=0
  window_pixels "$window" "$WORK/first.rgb"
  for ((i = 1; i < $1; i++)); do
    sleep 0.15
    window_pixels "$window" "$WORK/next.rgb"
    cmp -s "$WORK/first.rgb" "$WORK/next.rgb" || changed=$((changed + 1))
  done
  echo "$changed"
}

PROBE_MODE=blinking_cursor start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^started"
focus_window "$window"
sleep 0.3
(($(pictures 8) > 0)) || fail "the cursor does not blink"

xdotool key Pause
sleep 0.3
(($(pictures 8) == 0)) || fail "the picture changed while the program was paused"

xdotool key a
sleep 0.3
(($(pictures 8) > 0)) || fail "the cursor does not blink after the pause"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
