# The processor time of the program whose process id is in PROGRAM_PID, shared by the benchmark
# scripts of the window and of the terminal.

# cpu_ticks: processor time the program has used so far (user + system), in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$PROGRAM_PID/stat"; }

# report_cpu <what> <seconds>: the program's processor time over the next seconds, as a share of one core.
report_cpu() {
  local before used ticks_per_s percent_x100
  before=$(cpu_ticks)
  sleep "$2"
  used=$(($(cpu_ticks) - before))
  ticks_per_s=$(getconf CLK_TCK)
  percent_x100=$((used * 10000 / (ticks_per_s * $2)))
  printf '%s: %d ticks of processor time in %d s = %d.%02d%% of one core\n' "$1" "$used" "$2" \
    $((percent_x100 / 100)) $((percent_x100 % 100))
}
