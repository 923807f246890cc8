# Shared by the end-to-end scripts: runs one program of ours in the background under the X display
# that ./test.sh provides, follows its windows and output, and checks how it ends.
# Each script is called with the path of the marrowgate executable and the build directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cpu_report.bash"

GAME=$1
BUILD_DIR=$2
PROBE=$BUILD_DIR/tests/e2e/marrowgate_probe
SEND_CLOSE_REQUEST=$BUILD_DIR/tests/e2e/send_close_request
# Generous limits: they only bound a hang; the sanitizer builds start slowly.
WAIT_S=30

if [[ -z "${DISPLAY:-}" ]]; then
  echo "needs an X display: run it through ./test.sh, which starts Xvfb" >&2
  exit 1
fi

WORK=$(mktemp -d)
OUT=$WORK/stdout
ERR=$WORK/stderr
PROGRAM_PID=

cleanup() {
  if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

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

# wait_for_exit: waits for the program to end and sets EXIT_CODE.
wait_for_exit() {
  local deadline=$((SECONDS + WAIT_S))
  while kill -0 "$PROGRAM_PID" 2>/dev/null && [[ "$(awk '{print $3}' "/proc/$PROGRAM_PID/stat" 2>/dev/null)" != Z ]]; do
    ((SECONDS < deadline)) || fail "the program did not end within ${WAIT_S} s"
    sleep 0.05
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

# focus_window <id>: gives the window the keyboard, as a click on it would.
focus_window() { xdotool windowfocus --sync "$1"; }

# window_pixels <id> <file>: the window's client area as raw 8-bit RGB.
window_pixels() { import -window "$1" -depth 8 "rgb:$2"; }

# frame_pixels <dump> <width> <height> <file>: a frame dumped by the probe (0xAARRGGBB words, so
# blue, green, red, alpha in memory) as raw 8-bit RGB.
frame_pixels() { convert -size "${2}x${3}" -depth 8 "bgra:$1" -alpha off "rgb:$4"; }

# window_shows_frame <id> <dump>: the window's client area equals the dumped 640 x 400 frame, pixel
# for pixel.
window_shows_frame() {
  frame_pixels "$2" 640 400 "$WORK/frame.rgb"
  window_pixels "$1" "$WORK/window.rgb"
  cmp -s "$WORK/frame.rgb" "$WORK/window.rgb"
}

# window_size <id>: prints "width x height" of the window's client area.
window_size() {
  local geometry
  geometry=$(xwininfo -id "$1")
  echo "$(awk '/^ *Width:/ {print $2}' <<<"$geometry") x $(awk '/^ *Height:/ {print $2}' <<<"$geometry")"
}
