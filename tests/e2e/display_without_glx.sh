#!/usr/bin/env bash
# An X server without the OpenGL extension (as plain VNC and many remote servers are): the game
# says so in one line pointing to the terminal and exits with code 1, before any window or thread.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/own_x_server.bash"

own_x_server -extension GLX
start_program "$GAME"
wait_for_exit
[[ "$EXIT_CODE" == 1 ]] || fail "exit code $EXIT_CODE, expected 1"
expected="marrowgate: cannot open a window on the X display $DISPLAY (no GLX); try --terminal"
[[ "$(cat "$ERR")" == "$expected" ]] || fail "stderr is not the line \"$expected\""
[[ ! -s "$OUT" ]] || fail "the game wrote to stdout"
echo "$expected"
