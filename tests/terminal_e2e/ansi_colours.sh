#!/usr/bin/env bash
# A terminal without direct colour (COLORTERM unset, terminfo with 256 colours) gets the 16 ANSI
# colours: the introduction's cells still show each character in its VGA colour's ANSI twin.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=game PROBE_OUT="$WORK/probe" TERM=xterm-256color COLORTERM= "$PROBE"
wait_for_text "You have not slept in two days" "the introduction"
expect_page_shown "introduction in 16 colours"
grep -q "38;2" "$WORK/capture" && fail "direct colour was written to a terminal that did not offer it"
grep -qE '\[90m|;90m|\[90;|;90;' "$WORK/capture" || fail "the dark grey text is not bright black (90)"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "the 16-colour terminal showed every cell in its colour"
