#!/usr/bin/env bash
# The game opens one window titled "Untitled" of 640 x 400 pixels.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME"
window=$(wait_for_window Untitled)
geometry=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
[[ "$width x $height" == "640 x 400" ]] || fail "the window is $width x $height, expected 640 x 400"
echo "window $window: $width x $height"
