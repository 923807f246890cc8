#!/usr/bin/env bash
# Focus reports through tmux with focus-events on, from a client attached under a pseudo-terminal
# that plays the outer terminal (CSI I and CSI O as its window takes and loses the keyboard): while
# the program runs they are no keys, and typing goes on after them; when Ctrl+Z or the end gives
# the terminal back they are switched off, so they are not typed into the shell (its echo would
# show them as ^[[O and ^[[I).
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=keys PROBE_OUT="$WORK/probe" "$PROBE"
tmx set-option -g status off
tmx set-option -s focus-events on
wait_for_report started "the probe did not start"

mkfifo "$WORK/client_input"
TERM=xterm-256color script -qfc "stty rows 25 cols 80; env -u TMUX LC_ALL=C.UTF-8 tmux -u -L $SOCKET -f /dev/null attach -t t" \
  /dev/null < "$WORK/client_input" > /dev/null &
exec 3> "$WORK/client_input"
deadline=$((SECONDS + WAIT_S))
until [[ -n "$(tmx list-clients)" ]]; do ((SECONDS < deadline)) || fail "the client did not attach"; sleep 0.1; done

# focus <I or O>: the outer terminal's report, then time for tmux to pass it on.
focus() { printf '\e[%s' "$1" >&3; sleep 0.3; }
focus I

# typing_after_focus_changes <what>: away and back, then a, which must be all the probe reports.
typing_after_focus_changes() {
  : > "$WORK/probe"
  focus O
  focus I
  tmx send-keys -t t a
  local expected="hit -97,hit 97,inkey 97" got until_s=$((SECONDS + 5))
  while ((SECONDS < until_s)); do
    # No line yet is no failure: the probe may not have taken the key.
    got=$({ grep -E '^(hit|inkey)' "$WORK/probe" || true; } | sort | paste -sd,)
    [[ "$got" == "$expected" ]] && { echo "$1: $got"; return 0; }
    sleep 0.1
  done
  fail "$1: the probe reported '$got', not '$expected'"
}

# no_reports_typed <what>: away and back with the terminal given back; the shell's line shows nothing.
no_reports_typed() {
  focus O
  focus I
  ! screen_text | grep -qF '^[[' || fail "$1: focus reports typed into the shell"
  echo "$1: no focus reports reach the shell"
}

typing_after_focus_changes "focus changes while running"
pid=$(program_pid)
keys C-z
wait_for_stopped "$pid" yes "Ctrl+Z did not stop the process"
no_reports_typed "stopped by Ctrl+Z"
touch "$WORK/resume"
wait_for_stopped "$pid" no "fg did not resume the process"
typing_after_focus_changes "focus changes after the resume"
keys C-c
expect_terminal_restored "Ctrl+C" 0
no_reports_typed "after the end"
