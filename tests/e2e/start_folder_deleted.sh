#!/usr/bin/env bash
# Started from a folder that was deleted before the start: the start directory is empty, no error
# is shown, and the game starts and plays as usual.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"

probe_folder=$(cd "$(dirname "$PROBE")" && pwd -P)

# start_in_deleted_folder <executable> [arguments...]: started from a folder deleted just before;
# the script itself goes back to a folder that exists, for its tools.
start_in_deleted_folder() {
  local gone
  gone=$(mktemp -d "$WORK/gone.XXXXXX")
  cd "$gone"
  rmdir "$gone"
  start_program "$@"
  cd "$WORK"
}

PROBE_MODE=places start_in_deleted_folder "$PROBE"
wait_for_output "^start_directory="
grep -qxF "start_directory=[]" "$OUT" || fail "start directory: $(grep start_directory "$OUT")"
grep -qxF "current=[$probe_folder]" "$OUT" || fail "current directory: $(grep current= "$OUT")"
"$SEND_CLOSE_REQUEST" "$(wait_for_window Untitled)"
expect_clean_exit "the probe's close request"

start_in_deleted_folder "$GAME"
GAME_WINDOW=$(wait_for_window Untitled)
focus_window "$GAME_WINDOW"
wait_for_screen "the introduction" 555555 1
introduction
command look
window_exists "Unhandled Error #51" && fail "an error dialog came up"
"$SEND_CLOSE_REQUEST" "$GAME_WINDOW"
expect_clean_exit "the game's close request"
echo "from a deleted folder: empty start directory, the game played to its first reply"
