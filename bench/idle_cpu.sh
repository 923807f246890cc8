#!/usr/bin/env bash
# Measures the processor time of the game waiting idle (program thread parked, window open) over
# 10 s, under the current X display. Usage: bench/idle_cpu.sh <marrowgate> <build dir>
# (for instance under xvfb-run: xvfb-run -a bench/idle_cpu.sh build/default/game/marrowgate build/default)
source "$(dirname "$0")/../tests/e2e/lib/e2e.bash"

measure_s=10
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
