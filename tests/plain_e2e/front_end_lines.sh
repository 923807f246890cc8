#!/usr/bin/env bash
# The front end's own lines at the first prompt: /time says the time left in speech's words (the
# clock starts at 30 minutes), /again writes the turn screen again, an unknown /line is answered in
# one line; each leaves the prompt open. A long line the game does not know, then LOOK's reply with the exits of the first room, its
# wait, the turn screen back (not written again: "Prompt." says so), and the end of the input.
source "$(dirname "$0")/lib/plain.bash"

cat >"$WORK/input" <<'LINES'



/time
/again
/bogus
Examine the whole room very carefully, twice
look

LINES
play "$WORK/input" --plain
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE, expected 0"
grep -qx "> /time" "$OUT" || fail "no '/time' written after the prompt"
sed -n '/^> \/time$/{n;p}' "$OUT" | grep -Eqx "29 minutes [0-9]+ seconds? left" ||
  fail "the line after /time is not the time left under 30 minutes"
grep -qx "> /again" "$OUT" || fail "no '/again' written after the prompt"
turn=$(sed -n '/Press any key to Continue\.\.\./,/^> \/time$/p' "$OUT" | sed '1,2d;$d')
again=$(sed -n '/^> \/again$/,/^> \/bogus$/p' "$OUT" | sed '1d;$d')
[[ -n "$turn" && "$again" == "$turn" ]] || fail "/again did not write the turn screen again"
grep -qx "> /bogus" "$OUT" || fail "no '/bogus' written after the prompt"
grep -qx "Unknown /bogus: /time says the time left, /again shows the screen again." "$OUT" ||
  fail "no answer to the unknown line"
# A line longer than the 15 keys the character buffer holds is typed whole (punctuation is no key
# the command line takes); the same turn screen comes back, with a prompt to type at.
grep -qx "> EXAMINE THE WHOLE ROOM VERY CAREFULLY TWICE" "$OUT" || fail "the long line did not reach the game whole"
sed -n '/^> EXAMINE THE WHOLE ROOM VERY CAREFULLY TWICE$/{n;p}' "$OUT" | grep -qx "> LOOK" ||
  fail "no prompt again after the unknown command"
reply=$(sed -n '/^> LOOK$/,$p' "$OUT")
expected_reply=$'> LOOK\n\nNORTH, SOUTH, OR WEST\n\nPRESS ANY KEY...\nPress Enter to go on.'
[[ "${reply:0:${#expected_reply}}" == "$expected_reply" ]] || fail "LOOK's reply is not the first room's exits and its wait"
[[ $(grep -c "If you are stuck just type HELP." "$OUT") == 2 ]] ||
  fail "not two turn screens (the first and /again's): the one back after LOOK's reply is read already"
[[ "$(tail -n 3 "$OUT")" == $'Press Enter to go on.\nPrompt.\n> ' ]] ||
  fail "the output does not end with the prompt back after LOOK's reply"
[[ ! -s "$ERR" ]] || fail "standard error is not empty"
echo "/time, /again and an unknown line were answered at the prompt; LOOK's reply and its wait followed"
