#!/usr/bin/env bash
# The shortest win as plain text through pipes: the introduction's three keys, WEST, PRESENT
# EVIDENCE before the doctor, the two pages of the solved ending and END's key, all from one
# here-document read at once. The output equals the checked-in one, which is the transcript of the
# same play in its reading form (the title box's words without its lines, the compass as its exits
# in words, after WEST only the new exits and room) with a line at each of the six waits for a key:
# no clock, no escape sequence, the same whatever the pace. Exit code 0, nothing on standard error.
source "$(dirname "$0")/lib/plain.bash"
EXPECTED=$(dirname "$0")/shortest_win.txt

cat >"$WORK/input" <<'LINES'



west
present evidence



LINES
play "$WORK/input" --plain
[[ "$EXIT_CODE" == 0 ]] || fail "END's key after the solved ending: exit code $EXIT_CODE, expected 0"
[[ ! -s "$ERR" ]] || fail "standard error is not empty"
diff -u "$EXPECTED" "$OUT" >&2 || fail "the output differs from the expected one"
echo "the shortest win through pipes wrote the expected text and ended with exit code 0"
