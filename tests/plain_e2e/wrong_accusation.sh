#!/usr/bin/env bash
# A wrong accusation as plain text: NORTH, EAST, EAST, NORTH to a suspect's room, PRESENT
# EVIDENCE, the ending's four lines with the line for its key, END's "Press any key to continue"
# with its own, and exit code 0 after END's key.
source "$(dirname "$0")/lib/plain.bash"

cat >"$WORK/input" <<'LINES'



north
east
east
north
present evidence


LINES
play "$WORK/input" --plain
[[ "$EXIT_CODE" == 0 ]] || fail "END's key after the wrong accusation: exit code $EXIT_CODE, expected 0"
for command in NORTH EAST NORTH "PRESENT EVIDENCE"; do
  grep -qx "> $command" "$OUT" || fail "no prompt line '> $command'"
done
[[ $(grep -c '^> ' "$OUT") == 5 ]] || fail "not five commands at five prompts"
# What follows the accusation: an empty line, the ending's 4 lines, then the waits.
ending=$(sed -n '/^> PRESENT EVIDENCE$/,$p' "$OUT" | tail -n +2)
expected_shape=$'\n''x'$'\n''x'$'\n''x'$'\n''x'$'\n''Press Enter to go on.'$'\n''Press any key to continue'$'\n''Press Enter to go on.'
shape=$(sed -E 's/^(Press Enter to go on\.|Press any key to continue)$/&/; t; s/^.+$/x/' <<<"$ending")
[[ "$shape" == "$expected_shape" ]] || fail "the ending is not 4 lines, its wait, END's message and its wait: got
$shape"
grep -qi "innocent" <<<"$ending" || fail "the ending does not say the accused was innocent"
! grep -q "Tessaly" "$OUT" || fail "the solved ending's closing line in a wrong accusation"
[[ ! -s "$ERR" ]] || fail "standard error is not empty"
echo "the wrong accusation ended with its four lines, END's message and exit code 0"
