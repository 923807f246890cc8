#!/usr/bin/env bash
# Keys typed into the terminal reach _KEYHIT and INKEY$ with the window's codes: each row sends
# one key through tmux and names what _KEYHIT and INKEY$ must report, from the runtime's key
# table (characters as themselves, extended keys as 0 and the scan code in INKEY$, scan x 256 in
# _KEYHIT; Shift, Ctrl and Alt as 100304, 100306, 100308 around the key). Releases follow each
# press, since terminals report none.
source "$(dirname "$0")/lib/tmux.bash"

start_pane 80 25 PROBE_MODE=keys PROBE_OUT="$WORK/probe" "$PROBE"
wait_for_report started "the probe did not start"

# check <tmux key> <_KEYHIT events, in order> <INKEY$ bytes>
check() {
  local key=$1 expected="hit $2; inkey $3" got
  : > "$WORK/probe"
  tmx send-keys -t t "$key"
  local until_s=$((SECONDS + 5))
  while ((SECONDS < until_s)); do
    got="hit $( (grep '^hit' "$WORK/probe" || true) | cut -d' ' -f2 | paste -sd' '); inkey $( (grep '^inkey' "$WORK/probe" || true) | cut -d' ' -f2- | paste -sd' ')"
    [[ "$got" == "$expected" ]] && { echo "$key: $got"; return 0; }
    sleep 0.1
  done
  fail "$key gave '$got', not '$expected'"
}

check a "97 -97" "97"
check A "100304 65 -65 -100304" "65"
check 5 "53 -53" "53"
check Enter "13 -13" "13"
check BSpace "8 -8" "8"
check Tab "9 -9" "9"
check BTab "100304 9 -9 -100304" "0 15"
check Escape "27 -27" "27"
check F1 "15104 -15104" "0 59"
check F10 "17408 -17408" "0 68"
check F12 "34304 -34304" "0 134"
check Up "18432 -18432" "0 72"
check Left "19200 -19200" "0 75"
check Home "18176 -18176" "0 71"
check End "20224 -20224" "0 79"
check PageDown "20736 -20736" "0 81"
check DC "21248 -21248" "0 83"
check C-a "100306 97 -97 -100306" "1"
check M-x "100308 120 -120 -100308" "0 45"
check C-Up "100306 18432 -18432 -100306" "0 141"
# Ctrl+S is Pause: the program holds, and the key that ends the pause is swallowed.
: > "$WORK/probe"
keys C-s a
sleep 0.5
grep -q "inkey" "$WORK/probe" && fail "the key that ended the pause was delivered: $(cat "$WORK/probe")"
check b "98 -98" "98"
keys C-c
expect_terminal_restored "Ctrl+C" 0
echo "every key gave the window's codes"

