# Playing the real game in its window: keys through xdotool, the screen read back from window
# screenshots by colour. The game's turn screens are dark grey (#555555) on black, its accusation
# endings yellow (#FFFF55) on blue (#0000AA).

# shot <file>: a screenshot of the game's window.
shot() { import -window "$GAME_WINDOW" "png:$1"; }

# colour_share <file> <hex colour>: the per cent of the window's pixels in that colour.
colour_share() {
  convert "$1" -format '%c' histogram:info:- |
    awk -v colour="#$2" 'BEGIN { IGNORECASE = 1 } { n = $1 + 0; total += n; if (index(toupper($0), toupper(colour))) hit += n }
      END { printf "%d\n", total ? 100 * hit / total : 0 }'
}

# wait_for_screen <what> <hex colour> <least per cent>: until that much of the window has the colour.
wait_for_screen() {
  local what=$1 colour=$2 least=$3 deadline=$((SECONDS + WAIT_S)) share=0
  while ((SECONDS < deadline)); do
    shot "$WORK/screen.png"
    share=$(colour_share "$WORK/screen.png" "$colour")
    ((share >= least)) && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended before showing $what"
    sleep 0.2
  done
  fail "no $what within ${WAIT_S} s (#$colour covers $share %)"
}

# clock_cells <[format:]file>: the countdown's cells (row 2, columns 32 to 42, of 8 x 16 pixels in
# the 640 x 400 window) of a new screenshot.
clock_cells() {
  shot "$WORK/clock_shot.png"
  convert "$WORK/clock_shot.png" -crop 88x16+248+16 +repage "$1"
}

# wait_for_prompt: until the countdown shows: the command entry runs and takes keys.
wait_for_prompt() {
  local deadline=$((SECONDS + WAIT_S))
  while ((SECONDS < deadline)); do
    clock_cells "$WORK/clock.png"
    (($(colour_share "$WORK/clock.png" 555555) > 0)) && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended instead of asking for a command"
    sleep 0.1
  done
  fail "no command prompt within ${WAIT_S} s"
}

# press <key>: one key, then time for the game to take it.
press() { xdotool key "$1"; sleep 0.5; }

# command <text>: typed at the prompt and entered, then time for the game to show the next screen.
command() { wait_for_prompt; xdotool type --delay 80 "$1"; xdotool key Return; sleep 0.8; }

# start_game [options...]: the game started with the options, its window focused, the
# introduction's first page shown.
start_game() {
  start_program "$GAME" "$@"
  GAME_WINDOW=$(wait_for_window Untitled)
  focus_window "$GAME_WINDOW"
  wait_for_screen "the introduction" 555555 1
}

# introduction: the three keys before the first turn.
introduction() { press space; press space; press space; wait_for_prompt; }

# solved_ending_ends_game <after what>: from the solved ending's first page, its second page in
# blue, END's wait, and END's key ending the game with exit code 0.
solved_ending_ends_game() {
  press space
  wait_for_screen "the ending's second page" 0000AA 80
  press space
  sleep 0.5
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the game ended before END's key"
  xdotool key space
  expect_clean_exit "END's key after $1"
}

# steady_page_pixels <file>: the game window's client area as raw RGB once two screenshots a
# moment apart agree, so that a page still being drawn is not compared.
steady_page_pixels() {
  local deadline=$((SECONDS + WAIT_S))
  window_pixels "$GAME_WINDOW" "$WORK/steady_a.rgb"
  while ((SECONDS < deadline)); do
    sleep 0.3
    window_pixels "$GAME_WINDOW" "$WORK/steady_b.rgb"
    if cmp -s "$WORK/steady_a.rgb" "$WORK/steady_b.rgb"; then mv "$WORK/steady_b.rgb" "$1"; return 0; fi
    mv "$WORK/steady_b.rgb" "$WORK/steady_a.rgb"
  done
  fail "the window did not settle within ${WAIT_S} s"
}

# first_page <file> [options...]: the game started with the options shows the introduction's first
# page; its steady pixels go to the file. The game stays open.
first_page() {
  local file=$1
  shift
  start_game "$@"
  steady_page_pixels "$file"
}

# close_game: the window's close button; the game must end with exit code 0.
close_game() {
  "$SEND_CLOSE_REQUEST" "$GAME_WINDOW"
  expect_clean_exit "close request"
}
