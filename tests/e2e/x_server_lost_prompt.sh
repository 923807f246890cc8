#!/usr/bin/env bash
# The X server lost while the game waits for a command under the running countdown.
source "$(dirname "$0")/lib/x_server_lost.bash"
x_server_lost_runs prompt
