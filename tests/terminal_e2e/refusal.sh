#!/usr/bin/env bash
# A terminal that cannot draw the page (TERM=dumb, no TERM) and output that is no terminal are
# refused in one line that names the plain mode, with exit code 1 and not one escape sequence.
source "$(dirname "$0")/lib/tmux.bash"

# refused <what> <command...>: the program's standard error on the pane is one line naming
# --plain, the exit code 1, the terminal as found, and nothing written to standard output.
refused() {
  local what=$1
  shift
  restart_pane 80 25 "$@"
  tmx pipe-pane -O -t t "cat >> $WORK/output"
  wait_for_exit "$what"
  [[ "$EXIT_CODE" == 1 ]] || fail "$what: exit code $EXIT_CODE, not 1"
  local shown
  shown=$(screen_text | grep . || true)
  [[ $(grep -c . <<< "$shown") == 1 && "$shown" == marrowgate:*--plain* ]] || fail "$what: not one line naming --plain: $shown"
  grep -q $'\e\\[?1049h' "$WORK/output" && fail "$what: the game's screen was opened"
  expect_terminal_restored "$what" 1
  echo "$what: $shown"
}

refused "TERM=dumb" TERM=dumb PROBE_MODE=end "$PROBE"
refused "TERM unset" env -u TERM PROBE_MODE=end "$PROBE"
refused "output to a file" bash -c "PROBE_MODE=end '$PROBE' > '$WORK/stdout'"
[[ -s "$WORK/stdout" ]] && fail "output to a file: bytes were written to it: $(od -c "$WORK/stdout" | head -3)"
echo "nothing was written to the file"
