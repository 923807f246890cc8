# The X server taken away under the running game, in a given state of the game, a few times over:
# every time the game ends within 2 s with exit code 1 and the one line naming the display. Each
# run has an X server of its own, ended by TERM (a logout, a restarted server) and KILL (a crash)
# in turn.
source "$(dirname "$0")/lib/e2e.bash"
source "$(dirname "$0")/lib/game_play.bash"
source "$(dirname "$0")/lib/own_x_server.bash"

RUNS=5
# How long the game may take to notice and end.
END_WITHIN_MS=2000

# at_reply_screen: LOOK answered; its reply screen, without the countdown, waits for a key.
at_reply_screen() {
  command look
  local deadline=$((SECONDS + WAIT_S))
  while clock_cells "$WORK/clock.png"; (($(colour_share "$WORK/clock.png" 555555) > 0)); do
    ((SECONDS < deadline)) || fail "no reply screen within ${WAIT_S} s of LOOK"
    sleep 0.1
  done
}

# paused: Pause pressed at the prompt; the countdown, which moves every frame, stands still.
paused() {
  clock_cells "rgb:$WORK/before.rgb"
  sleep 0.3
  clock_cells "rgb:$WORK/after.rgb"
  ! cmp -s "$WORK/before.rgb" "$WORK/after.rgb" || fail "the countdown stood still before Pause"
  xdotool key Pause
  sleep 0.5
  clock_cells "rgb:$WORK/before.rgb"
  sleep 0.5
  clock_cells "rgb:$WORK/after.rgb"
  cmp -s "$WORK/before.rgb" "$WORK/after.rgb" || fail "the countdown went on after Pause"
}

# lose_x_server <signal>: ends the game's X server and expects the game to follow.
lose_x_server() {
  local expected="marrowgate: lost the connection to the X display $DISPLAY"
  stop_own_x_server "$1"
  wait_for_exit "$END_WITHIN_MS"
  [[ "$EXIT_CODE" == 1 ]] || fail "X server ended by $1: exit code $EXIT_CODE, expected 1"
  [[ "$(cat "$ERR")" == "$expected" ]] || fail "X server ended by $1: stderr is not the line \"$expected\""
}

# x_server_lost_runs <state>: prompt, reply or paused.
x_server_lost_runs() {
  local state=$1 run signal
  for run in $(seq 1 "$RUNS"); do
    signal=TERM
    ((run % 2 == 0)) && signal=KILL
    own_x_server
    start_game
    introduction
    case $state in
    prompt) ;;
    reply) at_reply_screen ;;
    paused) paused ;;
    esac
    lose_x_server "$signal"
    echo "run $run ($state, $signal): the game ended with exit code 1 and the one line"
  done
}
