#!/usr/bin/env bash
# --fullscreen: the window covers the screen from the start, the page drawn with square pixels
# (twice its size on this 1280 x 1024 screen, black bars above and below); Alt+Enter goes on from
# there through the full-screen cycle and back to a 640 x 400 window.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

screen=$(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w " x " h}')
[[ "$screen" == "1280 x 1024" ]] || fail "the picture check expects a 1280 x 1024 screen, not $screen"

first_page "$WORK/one.rgb"
close_game

first_page "$WORK/full.rgb" --fullscreen
[[ "$(window_size "$GAME_WINDOW")" == "$screen" ]] || fail "--fullscreen: the window is $(window_size "$GAME_WINDOW")"
place=$(xwininfo -id "$GAME_WINDOW" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}')
[[ "$place" == "0,0" ]] || fail "--fullscreen: the window is at $place"
# 1280 / 640 = 2 across; 800 rows of page leave 112 black rows above and below.
convert -size 640x400 -depth 8 "rgb:$WORK/one.rgb" -sample 200% \
  -background black -gravity center -extent 1280x1024 -depth 8 "rgb:$WORK/expected.rgb"
cmp -s "$WORK/expected.rgb" "$WORK/full.rgb" || fail "--fullscreen: the picture is not the page doubled between bars"

# Square pixels smoothed, then a window again.
focus_window "$GAME_WINDOW"
xdotool key --window "$GAME_WINDOW" alt+Return
sleep 0.5
xdotool key --window "$GAME_WINDOW" alt+Return
deadline=$((SECONDS + WAIT_S))
until [[ "$(window_size "$GAME_WINDOW")" == "640 x 400" ]]; do
  ((SECONDS < deadline)) || fail "after two Alt+Enter the window is $(window_size "$GAME_WINDOW"), expected 640 x 400"
  sleep 0.1
done
close_game
echo "--fullscreen: $screen at 0,0, the page doubled between bars; Alt+Enter twice: a 640 x 400 window"
