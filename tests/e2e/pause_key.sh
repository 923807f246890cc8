#!/usr/bin/env bash
# Pause holds the program thread at its next statement, asleep (the process's processor time
# barely moves although the program was running flat out), until the next key.
source "$(dirname "$0")/lib/e2e.bash"

count_lines() { grep -c '^count ' "$OUT" || true; }

PROBE_MODE=counting start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^count "
focus_window "$window"

xdotool key Pause
sleep 0.5
paused_lines=$(count_lines)
paused_ticks=$(cpu_ticks)
sleep 2
[[ "$(count_lines)" == "$paused_lines" ]] || fail "the program went on counting while paused"
used=$(($(cpu_ticks) - paused_ticks))
ticks_per_s=$(getconf CLK_TCK)
# A running program thread alone uses a whole second of processor time in two seconds.
((used * 4 < ticks_per_s)) || fail "the paused process used $used ticks of processor time in 2 s"
echo "paused: $used ticks of processor time in 2 s"

xdotool key a
deadline=$((SECONDS + WAIT_S))
until (($(count_lines) > paused_lines)); do
  ((SECONDS < deadline)) || fail "the program did not resume after a key"
  sleep 0.1
done
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request after the pause"
echo "resumed after the next key"
