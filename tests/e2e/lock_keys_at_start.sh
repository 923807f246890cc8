#!/usr/bin/env bash
# A lock that is on when the program starts is held from the start without being reported as a
# key event; turning it off is then its release.
source "$(dirname "$0")/lib/e2e.bash"

# Keys reach the server's lock state only through a focused window, and the server forgets that
# state when its last client leaves: a first program turns Caps Lock on and stays while a second
# one starts.
FIRST_PID=
CAPS_TOGGLED=0
toggle_caps_lock_in() { xdotool search --pid "$1" --name '^Untitled$' windowfocus --sync key Caps_Lock; }
# The display's keyboard is shared with the other scripts: put Caps Lock back however this ends.
restore() {
  if ((CAPS_TOGGLED)); then
    for pid in $PROGRAM_PID $FIRST_PID; do toggle_caps_lock_in "$pid" 2>/dev/null && break; done
  fi
  if [[ -n "$FIRST_PID" ]]; then kill "$FIRST_PID" 2>/dev/null || true; wait "$FIRST_PID" 2>/dev/null || true; fi
  cleanup
}
trap restore EXIT

PROBE_MODE=keys "$PROBE" >"$WORK/first_stdout" 2>&1 &
FIRST_PID=$!
deadline=$((SECONDS + WAIT_S))
until grep -q '^started$' "$WORK/first_stdout"; do
  ((SECONDS < deadline)) || fail "the first program did not start"
  sleep 0.1
done
until xdotool search --onlyvisible --pid "$FIRST_PID" --name '^Untitled$' >/dev/null 2>&1; do
  ((SECONDS < deadline)) || fail "the first program showed no window"
  sleep 0.1
done
toggle_caps_lock_in "$FIRST_PID"
CAPS_TOGGLED=1
until grep -q '^hit 100301$' "$WORK/first_stdout"; do
  ((SECONDS < deadline)) || fail "the first program did not see Caps Lock turn on"
  sleep 0.1
done

PROBE_MODE=keys start_program "$PROBE"
window=$(wait_for_window Untitled)
wait_for_output "^started$"
grep -q '^keydown caps=1 num=0$' "$OUT" || fail "Caps Lock on at start is not held: $(grep '^keydown' "$OUT")"
focus_window "$window"
sleep 0.3
! grep -q '^hit' "$OUT" || fail "the start-up state was reported as key events"

xdotool key Caps_Lock
CAPS_TOGGLED=0
wait_for_output "^hit -100301$"
! grep -q '^hit 100301$' "$OUT" || fail "Caps Lock was pressed again after start-up"
echo "Caps Lock on at start: held, not reported; turning it off releases it"

xdotool key ctrl+Pause
expect_clean_exit "Ctrl+Break"
