#!/usr/bin/env bash
# SIGTERM and a hang-up end the plain game as a closed window does: exit code 0, at once, while it
# waits for its next line.
source "$(dirname "$0")/lib/plain.bash"

for signal in TERM HUP; do
  rm -f "$WORK/lines"
  mkfifo "$WORK/lines"
  env -u DISPLAY "$GAME" --plain <"$WORK/lines" >"$OUT" 2>"$ERR" &
  pid=$!
  # Held open, so that the game waits for a line rather than meeting the end of its input.
  exec 7>"$WORK/lines"
  for _ in $(seq 1 300); do
    grep -qx "Press Enter to go on." "$OUT" && break
    sleep 0.1
  done
  grep -qx "Press Enter to go on." "$OUT" || { kill -KILL "$pid"; fail "SIG$signal: the first page did not come within 30 s"; }
  kill -s "$signal" "$pid"
  code=0
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "SIG$signal: the game was still running 10 s later"; fi
  wait "$pid" || code=$?
  exec 7>&-
  [[ $code == 0 ]] || fail "SIG$signal: exit code $code, expected 0"
  [[ ! -s "$ERR" ]] || fail "SIG$signal: standard error is not empty"
  echo "SIG$signal at the first page: exit code 0"
done
