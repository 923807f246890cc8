#!/usr/bin/env bash
# Real key presses as _KEYHIT and INKEY$ return them: characters with Shift and Ctrl, function and
# editing keys, Ctrl+8, Shift+Tab, Alt pressed after Shift, Caps Lock; Pause holds the program until the next key, which is swallowed;
# Alt+Enter types nothing; Ctrl+Break ends the program with exit code 0.
source "$(dirname "$0")/lib/e2e.bash"

PROBE_MODE=keys start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^started$"
focus_window "$window"

# Output lines already checked.
MARK=$(wc -l <"$OUT")

new_hits() { tail -n +$((MARK + 1)) "$OUT" | sed -n 's/^hit //p' | paste -sd' '; }
new_inkeys() { tail -n +$((MARK + 1)) "$OUT" | sed -n 's/^inkey //p' | tr ' ' ',' | paste -sd' '; }

# expect_keys <what> <_KEYHIT events> <INKEY$ keys>: the program has read exactly these since the
# last check (events space-separated; keys space-separated, their bytes joined by commas). The two
# readers take turns in the program's loop, so each is compared on its own.
expect_keys() {
  local what=$1 hits=$2 inkeys=$3 deadline=$((SECONDS + 5))
  until [[ "$(new_hits)" == "$hits" && "$(new_inkeys)" == "$inkeys" ]]; do
    ((SECONDS < deadline)) || fail "$what: _KEYHIT [$(new_hits)] INKEY\$ [$(new_inkeys)], expected [$hits] [$inkeys]"
    sleep 0.1
  done
  sleep 0.3
  [[ "$(new_hits)" == "$hits" && "$(new_inkeys)" == "$inkeys" ]] ||
    fail "$what: more followed: _KEYHIT [$(new_hits)] INKEY\$ [$(new_inkeys)]"
  MARK=$(wc -l <"$OUT")
  echo "$what: _KEYHIT [$hits] INKEY\$ [$inkeys]"
}

xdotool key a
expect_keys "a" "97 -97" "97"
xdotool keydown shift keydown a keyup a keyup shift
expect_keys "Shift+A" "100304 65 -65 -100304" "65"
xdotool keydown ctrl keydown c keyup c keyup ctrl
expect_keys "Ctrl+C" "100306 99 -99 -100306" "3"
xdotool key F1
expect_keys "F1" "15104 -15104" "0,59"
xdotool keydown shift key F1 keyup shift
expect_keys "Shift+F1" "100304 15104 -15104 -100304" "0,84"
xdotool keydown alt key F1 keyup alt
expect_keys "Alt+F1" "100308 15104 -15104 -100308" "0,104"
xdotool key BackSpace
expect_keys "Backspace" "8 -8" "8"
xdotool key Delete
expect_keys "Delete" "21248 -21248" "0,83"
xdotool keydown ctrl key Delete keyup ctrl
expect_keys "Ctrl+Delete" "100306 21248 -21248 -100306" "0,147"
xdotool keydown ctrl key 8 keyup ctrl
expect_keys "Ctrl+8" "100306 56 -56 -100306" ""
xdotool keydown shift key Tab keyup shift
expect_keys "Shift+Tab" "100304 9 -9 -100304" "0,15"
# With Shift down X names the Alt key Meta; released after Shift, Alt again.
xdotool keydown shift keydown alt key 1 keyup shift keyup alt
expect_keys "Shift+Alt+1" "100304 100308 33 -33 -100304 -100308" "0,120"

# The lock state is polled: its key is held while the lock is on.
xdotool key Caps_Lock
expect_keys "Caps Lock on" "100301" ""
xdotool key a
expect_keys "a with Caps Lock" "65 -65" "65"
xdotool key Caps_Lock
expect_keys "Caps Lock off" "-100301" ""

# While paused the program reads nothing, not even Pause's own release.
xdotool keydown Pause
sleep 0.2
xdotool keyup Pause
sleep 0.5
[[ -z "$(new_hits)$(new_inkeys)" ]] || fail "the program went on reading keys while paused: [$(new_hits)] [$(new_inkeys)]"
xdotool key x
expect_keys "the key after Pause" "-100019 -120" ""
xdotool key b
expect_keys "the next key" "98 -98" "98"

# Alt+Enter switches the window (which may cost it the keyboard for a moment): only its type-ahead
# and its press of Enter are certain to be absent.
xdotool keydown alt key Return keyup alt
deadline=$((SECONDS + 5))
until [[ " $(new_hits) " == *" -100308 "* ]]; do
  ((SECONDS < deadline)) || fail "Alt+Enter: _KEYHIT [$(new_hits)], no release of Alt"
  sleep 0.1
done
sleep 0.3
[[ " $(new_hits) " != *" 13 "* && -z "$(new_inkeys)" ]] || fail "Alt+Enter typed Enter: [$(new_hits)] [$(new_inkeys)]"
echo "Alt+Enter: _KEYHIT [$(new_hits)] INKEY\$ []"

focus_window "$window"
xdotool key ctrl+Pause
expect_clean_exit "Ctrl+Break"
echo "Ctrl+Break ended the program with exit code 0"
