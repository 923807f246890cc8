#!/usr/bin/env bash
# A transcript file that cannot be opened stops the game before its window opens: exit code 1 and
# one line on standard error naming the file and the reason.
source "$(dirname "$0")/lib/e2e.bash"

start_program "$GAME" --transcript "$WORK/no-such-folder/transcript.txt"
wait_for_exit
[[ "$EXIT_CODE" == 1 ]] || fail "exit code $EXIT_CODE, expected 1"
expected="marrowgate: cannot open the transcript file '$WORK/no-such-folder/transcript.txt': No such file or directory"
[[ "$(cat "$ERR")" == "$expected" ]] || fail "standard error is not the one line expected"
[[ ! -s "$OUT" ]] || fail "the program wrote to stdout"
echo "a transcript that cannot be opened ended the start with code 1 and one line on standard error"
