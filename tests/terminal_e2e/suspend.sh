#!/usr/bin/env bash
# Ctrl+Z: the process stops with the terminal given back (settings as found, main screen, cursor
# shown); fg (SIGCONT) takes the terminal again and redraws the page; Ctrl+C then ends it.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=end PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_text "Press any key to continue" "END's message"
pid=$(program_pid)
tty=$(tmx display-message -p -t t '#{pane_tty}')
keys C-z
wait_for_stopped "$pid" yes "Ctrl+Z did not stop the process"
stty -a -F "$tty" > "$WORK/stty_stopped"
same_settings "$WORK/stty_before" "$WORK/stty_stopped" || fail "the stopped process left the terminal changed"
state=$(tmx display-message -p -t t 'alternate=#{alternate_on} cursor=#{cursor_flag}')
[[ "$state" == "alternate=0 cursor=1" ]] || fail "stopped, the terminal shows $state"
touch "$WORK/resume"
wait_for_text "Press any key to continue" "the page redrawn after the resume"
[[ "$(screen_text | sed -n 1p)" == "the last page" ]] || fail "the page was not redrawn in full"
keys C-c
expect_terminal_restored "Ctrl+C after the resume" 0
echo "Ctrl+Z gave the terminal back, the resume redrew the page, Ctrl+C ended with exit code 0"
