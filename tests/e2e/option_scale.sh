#!/usr/bin/env bash
# --scale 2: a 1280 x 800 window whose picture is the 640 x 400 window's, each pixel a 2 x 2 square.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

first_page "$WORK/one.rgb"
[[ "$(window_size "$GAME_WINDOW")" == "640 x 400" ]] || fail "without --scale the window is $(window_size "$GAME_WINDOW")"
close_game

first_page "$WORK/two.rgb" --scale 2
[[ "$(window_size "$GAME_WINDOW")" == "1280 x 800" ]] || fail "--scale 2: the window is $(window_size "$GAME_WINDOW"), expected 1280 x 800"
convert -size 640x400 -depth 8 "rgb:$WORK/one.rgb" -sample 200% -depth 8 "rgb:$WORK/expected.rgb"
cmp -s "$WORK/expected.rgb" "$WORK/two.rgb" || fail "--scale 2: the picture is not the 640 x 400 one doubled"
close_game

# auto: the largest whole multiple that fits this 1280 x 1024 screen, which has no panels, is 2.
first_page "$WORK/auto.rgb" --scale auto
[[ "$(window_size "$GAME_WINDOW")" == "1280 x 800" ]] || fail "--scale auto: the window is $(window_size "$GAME_WINDOW"), expected 1280 x 800"
cmp -s "$WORK/expected.rgb" "$WORK/auto.rgb" || fail "--scale auto: the picture is not the 640 x 400 one doubled"
close_game
echo "--scale 2 and --scale auto: 1280 x 800, the 640 x 400 picture doubled pixel for pixel"
