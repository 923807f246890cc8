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

# thread_switches: one line per thread of the program, "tid switches", in the order the threads
# were made (main, program, timer, display, then the front end's own), with each thread's
# voluntary and involuntary context switches so far. Mesa's software rasterizer threads
# (llvmpipe-*) are left out: a desktop's GPU driver has none.
thread_switches() {
  local task comm
  for task in /proc/"$PROGRAM_PID"/task/*; do
    comm=$(cat "$task/comm" 2>/dev/null) || continue
    [[ $comm == llvmpipe* ]] && continue
    awk -v tid="${task##*/}" '/^(non)?voluntary_ctxt_switches/ {n += $2} END {print tid, n}' "$task/status" 2>/dev/null
  done | sort -n
}

# report_wakeups <what> <seconds> [frames a second]: over the next seconds, each thread's wake-ups
# (context switches) a second, the whole process's, and its processor time as a share of one core;
# with a frame rate, also the whole process's wake-ups per frame.
report_wakeups() {
  local what=$1 seconds=$2 fps=${3:-} before after cpu_before used ticks_per_s percent_x100
  before=$(thread_switches)
  cpu_before=$(cpu_ticks)
  sleep "$seconds"
  after=$(thread_switches)
  used=$(($(cpu_ticks) - cpu_before))
  ticks_per_s=$(getconf CLK_TCK)
  percent_x100=$((used * 10000 / (ticks_per_s * seconds)))
  printf '%s, over %d s:\n' "$what" "$seconds"
  join <(echo "$before") <(echo "$after") | sort -n | awk -v s="$seconds" -v fps="$fps" -v cpu="$percent_x100" '
    BEGIN { split("main program timer display", name, " ") }
    { d = $3 - $2; total += d; i++
      label = (i <= 4) ? name[i] : "front end thread " (i - 4)
      printf "  %-20s %7.1f wake-ups/s\n", label, d / s }
    END {
      printf "  %-20s %7.1f wake-ups/s", "whole process", total / s
      if (fps != "") printf " = %.2f a frame at %d frames a second", total / (s * fps), fps
      printf "; processor time %d.%02d%% of one core\n", cpu / 100, cpu % 100 }'
}
