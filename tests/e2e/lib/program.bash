# Follows one program started in the background: its windows, its output and how it ends. The
# sourcing script sets WORK, OUT and ERR (the program's stdout and stderr files) and WAIT_S (the
# bound of every wait), and stops a program still running when it exits.

PROGRAM_PID=

fail() {
  echo "FAIL: $*" >&2
  echo "--- program stdout:" >&2; cat "$OUT" >&2 2>/dev/null || true
  echo "--- program stderr:" >&2; cat "$ERR" >&2 2>/dev/null || true
  exit 1
}

# start_program <executable> [arguments...]; the environment passes through (PROBE_MODE).
start_program() {
  : >"$OUT"
  : >"$ERR"
  "$@" >"$OUT" 2>"$ERR" &
  PROGRAM_PID=$!
}

# wait_for_window <exact window name>: prints the id of the program's window of that name once it
# is mapped.
wait_for_window() {
  local name=$1 deadline=$((SECONDS + WAIT_S)) id
  while ((SECONDS < deadline)); do
    id=$(program_windows "$name" | head -n1)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before showing the window \"$name\""
    sleep 0.1
  done
  fail "no window \"$name\" within ${WAIT_S} s"
}

# program_windows <exact window name>: the program's mapped windows of that name, by their process id.
program_windows() { xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "^${1}\$" 2>/dev/null || true; }

# window_exists <exact window name>
window_exists() { [[ -n "$(program_windows "$1")" ]]; }

# wait_for_output <extended regex>: waits until the program's stdout has a matching line.
wait_for_output() {
  local pattern=$1 deadline=$((SECONDS + WAIT_S))
  while ((SECONDS < deadline)); do
    grep -Eq -- "$pattern" "$OUT" && return 0
    kill -0 "$PROGRAM_PID" 2>/dev/null || { grep -Eq -- "$pattern" "$OUT" && return 0; fail "the program ended without printing /$pattern/"; }
    sleep 0.1
  done
  fail "no output /$pattern/ within ${WAIT_S} s"
}

# wait_for_exit [within ms]: waits for the program to end (by default within WAIT_S) and sets
# EXIT_CODE.
wait_for_exit() {
  local within_ms=${1:-$((WAIT_S * 1000))} ended_by
  ended_by=$(($(date +%s%N) / 1000000 + within_ms))
  while kill -0 "$PROGRAM_PID" 2>/dev/null && [[ "$(awk '{print $3}' "/proc/$PROGRAM_PID/stat" 2>/dev/null)" != Z ]]; do
    (($(date +%s%N) / 1000000 < ended_by)) || fail "the program did not end within ${within_ms} ms"
    sleep 0.02
  done
  EXIT_CODE=0
  wait "$PROGRAM_PID" || EXIT_CODE=$?
  PROGRAM_PID=
}

# expect_clean_exit <what ended it>: exit code 0 and nothing on stderr.
expect_clean_exit() {
  wait_for_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$1: exit code $EXIT_CODE, expected 0"
  [[ ! -s "$ERR" ]] || fail "$1: the program wrote to stderr"
}

# expect_refusal <what> <expected line> <command...>: the command ends with exit code 1, one line
# on stderr and nothing on stdout.
expect_refusal() {
  local what=$1 expected=$2
  shift 2
  start_program "$@"
  wait_for_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "$what: exit code $EXIT_CODE, expected 1"
  [[ "$(cat "$ERR")" == "$expected" ]] || fail "$what: stderr is not the line \"$expected\""
  [[ ! -s "$OUT" ]] || fail "$what: the game wrote to stdout"
  echo "$what: $expected"
}
