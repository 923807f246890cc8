#!/usr/bin/env bash
# No X display to open the window on. DISPLAY naming a display where no server answers: one line
# saying so, pointing to the terminal, and exit code 1. DISPLAY unset or empty with the output in a
# file: no terminal to draw in either, so the game runs as plain text (its first page, the line
# saying it waits for a key, the end of its input, exit code 0).
source "$(dirname "$0")/lib/e2e.bash"

# A display number with no server, lock or socket.
absent=
for n in $(seq 171 199); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { absent=":$n"; break; }
done
[[ -n "$absent" ]] || fail "no unused display number from :171 to :199"

expect_refusal "DISPLAY without a server" "marrowgate: cannot open the X display $absent; try --terminal" \
  env DISPLAY="$absent" "$GAME"

for what in "DISPLAY unset" "DISPLAY empty"; do
  if [[ "$what" == "DISPLAY unset" ]]; then display=(-u DISPLAY); else display=(DISPLAY=); fi
  code=0
  timeout 60 env "${display[@]}" "$GAME" </dev/null >"$OUT" 2>"$ERR" || code=$?
  [[ $code == 0 ]] || fail "$what: exit code $code, expected 0 at the end of the input"
  grep -q "^You have not slept" "$OUT" || fail "$what: the introduction's first page is not in the output"
  grep -qx "Press Enter to go on." "$OUT" || fail "$what: no line saying the game waits for a key"
  ! grep -q $'\x1b' "$OUT" || fail "$what: escape sequences in the output"
  [[ ! -s "$ERR" ]] || fail "$what: standard error is not empty"
  echo "$what: the game ran as plain text and ended with its input"
done
