#!/usr/bin/env bash
# The end of the input at the prompt ends the game with exit code 0, the prompt's line ended. The
# game is started without --plain, with no X display and no TERM, its output a pipe: it picks plain
# text by itself, and no escape sequence reaches the output.
source "$(dirname "$0")/lib/plain.bash"

unset TERM
printf '\n\n\n' >"$WORK/input"
started=$(date +%s)
play "$WORK/input"
[[ "$EXIT_CODE" == 0 ]] || fail "the end of the input at the prompt: exit code $EXIT_CODE, expected 0"
(( $(date +%s) - started < 20 )) || fail "the game took 20 s or more to end after its input did"
! grep -q $'\x1b' "$OUT" || fail "escape sequences in the output: not plain text"
grep -qx "If you are stuck just type HELP." "$OUT" || fail "no turn screen"
[[ "$(tail -n 1 "$OUT")" == "> " ]] || fail "the output does not end with the prompt's line"
[[ $(tail -c 1 "$OUT" | od -An -c | tr -d ' ') == '\n' ]] || fail "the prompt's line is not ended"
[[ ! -s "$ERR" ]] || fail "standard error is not empty"
echo "the end of the input at the prompt ended the automatically chosen plain game with exit code 0"
