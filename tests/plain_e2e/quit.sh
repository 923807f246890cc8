#!/usr/bin/env bash
# A quit word at the prompt: END waits under the last turn screen (its clock still drawn there), a
# line says so, and the next line ends the game with exit code 0.
source "$(dirname "$0")/lib/plain.bash"

printf '\n\n\nquit\n\n' >"$WORK/input"
play "$WORK/input" --plain
[[ "$EXIT_CODE" == 0 ]] || fail "END's key after QUIT: exit code $EXIT_CODE, expected 0"
grep -qx "> QUIT" "$OUT" || fail "no '> QUIT' at the prompt"
[[ "$(sed -n '/^> QUIT$/,$p' "$OUT" | tail -n 1)" == "Press Enter to go on." ]] ||
  fail "the output does not end with the line saying END waits for a key"
[[ ! -s "$ERR" ]] || fail "standard error is not empty"
echo "QUIT at the prompt: END's wait said so, and its key ended the game with exit code 0"
