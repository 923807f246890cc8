#!/usr/bin/env bash
# Alt+Enter five times walks the full-screen cycle and ends where it began: stretched, stretched
# and smoothed, square pixels, square pixels smoothed, windowed. In full screen the window covers
# the screen (without a window manager too); with square pixels the page is drawn at twice its
# size between black bars.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=fullscreen_watch PROBE_DUMP=$WORK/frame.raw start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^fullscreen 0 smooth 0"
screen=$(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w " x " h}')
[[ "$screen" == "1280 x 1024" ]] || fail "the bars check expects a 1280 x 1024 screen, not $screen"
place() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }
start_place=$(place)

# wait_for_window_size <width x height>
wait_for_window_size() {
  local deadline=$((SECONDS + WAIT_S))
  until [[ "$(window_size "$window")" == "$1" ]]; do
    ((SECONDS < deadline)) || fail "the window is $(window_size "$window"), expected $1"
    sleep 0.1
  done
}

focus_window "$window"
steps=("1 smooth 0" "1 smooth 1" "2 smooth 0" "2 smooth 1" "0 smooth 1")
for i in "${!steps[@]}"; do
  xdotool key --window "$window" alt+Return
  wait_for_output "^fullscreen ${steps[$i]}\$"
  if ((i < 4)); then
    wait_for_window_size "$screen"
    [[ "$(place)" == "0,0" ]] || fail "the full-screen window is at $(place)"
  fi
  if ((i == 2)); then
    sleep 0.5
    frame_pixels "$WORK/frame.raw" 640 400 "$WORK/frame.rgb"
    # The screen at twice its size, 112 rows of black above and below.
    convert -size 640x400 -depth 8 "rgb:$WORK/frame.rgb" -sample 200% \
      -background black -gravity center -extent 1280x1024 -depth 8 "rgb:$WORK/expected.rgb"
    window_pixels "$window" "$WORK/window.rgb"
    cmp -s "$WORK/expected.rgb" "$WORK/window.rgb" || fail "square pixels: the picture is not the page at twice its size between bars"
  fi
done
wait_for_window_size "640 x 400"
[[ "$(place)" == "$start_place" ]] || fail "back in a window at $(place), it began at $start_place"
sleep 0.3
window_shows_frame "$window" "$WORK/frame.raw" || fail "back in a window the page is not shown 1:1"
grep -c "^fullscreen" "$OUT" | grep -qx 6 || fail "unexpected steps: $(grep '^fullscreen' "$OUT" | tr '\n' ';')"

"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
