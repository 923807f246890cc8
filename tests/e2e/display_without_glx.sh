#!/usr/bin/env bash
# An X server without the OpenGL extension (as plain VNC and many remote servers are): the game
# says so in one line pointing to the terminal and exits with code 1, before any window or thread.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/own_x_server.bash"

own_x_server -extension GLX
expect_refusal "no GLX" "marrowgate: cannot open a window on the X display $DISPLAY (no GLX); try --terminal" "$GAME"
