#!/usr/bin/env bash
# Started from another folder with the arguments `a` and `b c`: COMMAND$ is "a b c", the current
# directory is the executable's folder and start_directory the folder it was started from.
source "$(dirname "$0")/lib/e2e.bash"

elsewhere=$WORK/elsewhere
mkdir -p "$elsewhere"
probe_folder=$(cd "$(dirname "$PROBE")" && pwd -P)
started_in=$(cd "$elsewhere" && pwd -P)

cd "$elsewhere"
PROBE_MODE=places start_program "$PROBE" a "b c"
wait_for_output "^start_directory="
grep -qxF "COMMAND\$=[a b c]" "$OUT" || fail "COMMAND\$: $(grep COMMAND "$OUT")"
grep -qxF "current=[$probe_folder]" "$OUT" || fail "current directory: $(grep current= "$OUT")"
grep -qxF "start_directory=[$started_in]" "$OUT" || fail "start directory: $(grep start_directory "$OUT")"

"$SEND_CLOSE_REQUEST" "$(wait_for_window Untitled)"
expect_clean_exit "close request"
cat "$OUT"
