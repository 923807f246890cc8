# Shared by the end-to-end scripts: runs one program of ours in the background under the X display
# that ./test.sh provides, follows its windows and output, and checks how it ends.
# Each script is called with the path of the marrowgate executable and the build directory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cpu_report.bash"
source "$(dirname "${BASH_SOURCE[0]}")/program.bash"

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

cleanup() {
  if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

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

# window_place <id>: prints "x,y" of the window's upper-left corner on the screen.
window_place() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }

# screen_size: prints "width x height" of the screen.
screen_size() { xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w " x " h}'; }

# wait_for_window_size <id> <width x height>
wait_for_window_size() {
  local deadline=$((SECONDS + WAIT_S))
  until [[ "$(window_size "$1")" == "$2" ]]; do
    ((SECONDS < deadline)) || fail "the window is $(window_size "$1"), expected $2"
    sleep 0.1
  done
}

# doubled_between_bars <page rgb> <file>: the 640 x 400 page at twice its size on a 1280 x 1024
# screen, 112 rows of black above and below, as raw 8-bit RGB.
doubled_between_bars() {
  convert -size 640x400 -depth 8 "rgb:$1" -sample 200% \
    -background black -gravity center -extent 1280x1024 -depth 8 "rgb:$2"
}
