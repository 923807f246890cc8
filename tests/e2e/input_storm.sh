#!/usr/bin/env bash
# A storm at the command prompt of the real window: keys with and without Shift, Ctrl, Alt and
# Super, function and editing keys, Pause, the window resized and moved, the focus taken away by
# another window and given back, and Alt+Enter's whole full-screen cycle in between. Afterwards the
# game still answers: the junk line entered (it ends in ZZZZ, so no command), WEST and PRESENT
# EVIDENCE give the solved ending, and its keys end the game with exit code 0.
# STORM_SEED picks another storm (default 1).
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"
source "$(dirname "$0")/lib/own_x_server.bash"

SEED=${STORM_SEED:-1}
RANDOM=$SEED
echo "storm seed $SEED"

# No Enter (Return, KP_Enter, Ctrl+M, Ctrl+J) and nothing that ends the game (Break, Ctrl+Pause,
# Ctrl+Scroll_Lock); Pause freezes the game until the next key.
plain=(a q z Z 5 space BackSpace Tab Escape F1 F5 F10 F12 Insert Delete Home End Prior Next Up Left
  minus comma slash Pause Caps_Lock Num_Lock KP_5 KP_Add Shift_L Control_R Alt_L Super_L)
modifiers=(shift ctrl alt super shift+ctrl ctrl+alt shift+alt)
chorded=(a b x 7 F2 F11 Tab Left Home BackSpace space)

# A display of its own: the storm's lock keys, and whatever xdotool toggles to type keypad keys,
# would outlast the script on a shared one.
own_x_server
xmessage -geometry +700+600 "another window" &
other_pid=$!
trap 'kill "$other_pid" 2>/dev/null || true; cleanup; stop_own_x_server KILL' EXIT
start_game
introduction
other=$(xdotool search --sync --onlyvisible --class xmessage | head -n1)
for step in $(seq 1 60); do
  case $((RANDOM % 8)) in
    0|1|2) xdotool key "${plain[RANDOM % ${#plain[@]}]}" ;;
    3|4) xdotool key "${modifiers[RANDOM % ${#modifiers[@]}]}+${chorded[RANDOM % ${#chorded[@]}]}" ;;
    5) xdotool windowsize "$GAME_WINDOW" $((100 + RANDOM % 1200)) $((50 + RANDOM % 1000)) ;;
    6) xdotool windowmove "$GAME_WINDOW" $((RANDOM % 1400 - 100)) $((RANDOM % 1100 - 100)) ;;
    7) xdotool windowfocus "$other"; xdotool key b; focus_window "$GAME_WINDOW" ;;
  esac
  ((step % 12 == 0)) && xdotool key alt+Return
  sleep 0.02
done
xdotool windowsize "$GAME_WINDOW" 640 400
xdotool windowmove "$GAME_WINDOW" 0 0
focus_window "$GAME_WINDOW"
# Pause may be held: this key ends it. The queued keys drain at one a frame.
xdotool key x
sleep 8
xdotool type zzzz
xdotool key Return
sleep 1
command "west"
command "present evidence"
wait_for_screen "the solved ending after the storm" 0000AA 80
solved_ending_ends_game "the storm"
echo "after a storm of seed $SEED the game gave the solved ending and ended with exit code 0"
