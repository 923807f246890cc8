#!/usr/bin/env bash
# An unknown option or a bad value: one line naming it, the usage line, exit code 2, and no window
# was ever made (a watcher on the root window sees every window created on the display).
source "$(dirname "$0")/lib/e2e.bash"

xev -root -event substructure >"$WORK/created" 2>/dev/null &
WATCHER=$!
trap 'kill "$WATCHER" 2>/dev/null || true; cleanup' EXIT
sleep 0.5

check() {
  local named=$1
  shift
  local code=0
  "$GAME" "$@" >"$OUT" 2>"$ERR" || code=$?
  [[ $code == 2 ]] || fail "$*: exit code $code, expected 2"
  [[ ! -s "$OUT" ]] || fail "$*: wrote to stdout"
  [[ $(wc -l <"$ERR") == 2 ]] || fail "$*: expected two lines on stderr"
  head -n1 "$ERR" | grep -qF -- "$named" || fail "$*: the first line does not name $named"
  head -n1 "$ERR" | grep -q "^marrowgate: " || fail "$*: the first line does not start with the program's name"
  sed -n 2p "$ERR" | grep -q "^Usage: marrowgate " || fail "$*: the second line is not the usage"
}

check --bogus --bogus
check "'9'" --scale 9
check "'0'" --scale 0
check "'two'" --scale two
check --scale --scale
check --fullscreen=yes --fullscreen=yes
check -x -x

sleep 0.5
! grep -q CreateNotify "$WORK/created" || fail "a refused command line made a window"

# The watcher does see a window: the same game with good options makes one.
start_program "$GAME" --scale 1
window=$(wait_for_window Untitled)
sleep 0.5
grep -q CreateNotify "$WORK/created" || fail "the watcher saw no window being made"
"$SEND_CLOSE_REQUEST" "$window"
expect_clean_exit "close request"
echo "refused command lines: exit 2, named on stderr with the usage, no window"
