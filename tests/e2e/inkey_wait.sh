#!/usr/bin/env bash
# A program waiting for keys with INKEY$ in a loop gets each typed key once, an extended key as
# CHR$(0) + its scan code.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=inkey_wait start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^started$"
focus_window "$window"
xdotool key a F1 BackSpace
wait_for_output "^INKEY\\$ 8 -1$"
expected=$'INKEY$ 97 -1\nINKEY$ 0 59\nINKEY$ 8 -1'
[[ "$(grep '^INKEY' "$OUT")" == "$expected" ]] || fail "keys read: $(grep '^INKEY' "$OUT")"
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request while waiting for keys"
echo "INKEY\$ read a, F1 and Backspace"
