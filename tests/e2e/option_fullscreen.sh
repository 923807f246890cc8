#!/usr/bin/env bash
# --fullscreen: the window covers the screen from the start, the page drawn with square pixels
# (twice its size on this 1280 x 1024 screen, black bars above and below); Alt+Enter goes on from
# there through the full-screen cycle and back to a 640 x 400 window.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

screen=$(screen_size)
[[ "$screen" == "1280 x 1024" ]] || fail "the picture check expects a 1280 x 1024 screen, not $screen"

first_page "$WORK/one.rgb"
close_game

first_page "$WORK/full.rgb" --fullscreen
[[ "$(window_size "$GAME_WINDOW")" == "$screen" ]] || fail "--fullscreen: the window is $(window_size "$GAME_WINDOW")"
place=$(window_place "$GAME_WINDOW")
[[ "$place" == "0,0" ]] || fail "--fullscreen: the window is at $place"
doubled_between_bars "$WORK/one.rgb" "$WORK/expected.rgb"
cmp -s "$WORK/expected.rgb" "$WORK/full.rgb" || fail "--fullscreen: the picture is not the page doubled between bars"

# Square pixels smoothed, then a window again.
focus_window "$GAME_WINDOW"
xdotool key --window "$GAME_WINDOW" alt+Return
sleep 0.5
xdotool key --window "$GAME_WINDOW" alt+Return
wait_for_window_size "$GAME_WINDOW" "640 x 400"
close_game
echo "--fullscreen: $screen at 0,0, the page doubled between bars; Alt+Enter twice: a 640 x 400 window"
