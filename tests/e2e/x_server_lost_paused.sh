#!/usr/bin/env bash
# The X server lost while the game is paused (the program thread held by the Pause key).
source "$(dirname "$0")/lib/x_server_lost.bash"
x_server_lost_runs paused
