#!/usr/bin/env bash
# Measures the game in a terminal (tmux, no X display): the processor time of the whole process
# while a screen waits for a key, while the command prompt runs its 30 frames a second, and while
# a reply screen waits; and the bytes written to the terminal per frame at the prompt once the
# screen stands (only the clock's digits change), against a whole redraw.
# Usage: bench/terminal_cpu.sh <marrowgate> <terminal probe> <build dir>
source "$(dirname "$0")/../tests/terminal_e2e/lib/tmux.bash"
source "$(dirname "$0")/../tests/e2e/lib/cpu_report.bash"

measure_s=20
report() { report_cpu "$1" "$measure_s"; }

# bytes_written <seconds> [tmux command...]: what the program writes to the terminal in that time,
# the command (if any) run once the output is followed.
bytes_written() {
  local seconds=$1
  shift
  : > "$WORK/output"
  tmx pipe-pane -O -t t "cat >> $WORK/output"
  (($# == 0)) || tmx "$@"
  sleep "$seconds"
  tmx pipe-pane -t t
  sleep 0.2
  stat -c %s "$WORK/output"
}

start_pane 80 25 PROBE_MODE=game COLORTERM=truecolor "$GAME" --terminal
wait_for_text "You have not slept in two days" "the introduction"
PROGRAM_PID=$(program_pid)
sleep 1
report "introduction waiting for a key"
keys Space Space Space
wait_for_prompt
sleep 1
report "command prompt (30 frames a second)"
seconds=10
bytes=$(bytes_written $seconds)
printf 'bytes to the terminal at the prompt: %d in %d s = %d bytes a frame at 30 frames a second\n' \
  "$bytes" "$seconds" $((bytes / (seconds * 30)))
command "look"
sleep 1
report "reply screen waiting for a key"
# A resize makes the front end draw the whole page again.
bytes=$(bytes_written 1 resize-window -t t -x 81 -y 25)
printf 'a whole redraw of the page (after a resize): %d bytes\n' "$bytes"
keys C-c
expect_terminal_restored "Ctrl+C" 0
