#!/usr/bin/env bash
# Alt+Enter five times walks the full-screen cycle and ends where it began: stretched, stretched
# and smoothed, square pixels, square pixels smoothed, windowed. In full screen the window covers
# the screen (without a window manager too); with square pixels the page is drawn at twice its
# size between black bars.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=fullscreen_watch PROBE_DUMP=$WORK/frame.raw start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^fullscreen 0 smooth 0"
screen=$(screen_size)
[[ "$screen" == "1280 x 1024" ]] || fail "the bars check expects a 1280 x 1024 screen, not $screen"
start_place=$(window_place "$window")

focus_window "$window"
steps=("1 smooth 0" "1 smooth 1" "2 smooth 0" "2 smooth 1" "0 smooth 1")
for i in "${!steps[@]}"; do
  xdotool key --window "$window" alt+Return
  wait_for_output "^fullscreen ${steps[$i]}\$"
  if ((i < 4)); then
    wait_for_window_size "$window" "$screen"
    [[ "$(window_place "$window")" == "0,0" ]] || fail "the full-screen window is at $(window_place "$window")"
  fi
  if ((i == 2)); then
    sleep 0.5
    frame_pixels "$WORK/frame.raw" 640 400 "$WORK/frame.rgb"
    doubled_between_bars "$WORK/frame.rgb" "$WORK/expected.rgb"
    window_pixels "$window" "$WORK/window.rgb"
    cmp -s "$WORK/expected.rgb" "$WORK/window.rgb" || fail "square pixels: the picture is not the page at twice its size between bars"
  fi
done
wait_for_window_size "$window" "640 x 400"
[[ "$(window_place "$window")" == "$start_place" ]] || fail "back in a window at $(window_place "$window"), it began at $start_place"
sleep 0.3
window_shows_frame "$window" "$WORK/frame.raw" || fail "back in a window the page is not shown 1:1"
grep -c "^fullscreen" "$OUT" | grep -qx 6 || fail "unexpected steps: $(grep '^fullscreen' "$OUT" | tr '\n' ';')"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
