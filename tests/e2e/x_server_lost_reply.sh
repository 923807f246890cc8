#!/usr/bin/env bash
# The X server lost while a reply screen waits for its key.
source "$(dirname "$0")/lib/x_server_lost.bash"
x_server_lost_runs reply
