#!/usr/bin/env bash
# The game waiting idle (its program thread parked, the window open) uses next to no processor
# time: below 1% of a core is the goal (about 0.3% measured); this fails only at 2%, i.e. on a
# thread that polls or redraws without need, not on the noise of a shared machine.
source "$(dirname "$0")/lib/e2e.bash"

measure_s=5
start_program "$GAME"
wait_for_window Untitled >/dev/null
sleep 1
before=$(cpu_ticks)
sleep "$measure_s"
used=$(($(cpu_ticks) - before))
ticks_per_s=$(getconf CLK_TCK)
percent_x100=$((used * 10000 / (ticks_per_s * measure_s)))
printf 'idle: %d ticks of processor time in %d s = %d.%02d%% of one core\n' "$used" "$measure_s" \
  $((percent_x100 / 100)) $((percent_x100 % 100))
((percent_x100 < 200)) || fail "the idle game used ${used} ticks in ${measure_s} s"
