# Running a program of ours in a tmux pane of its own (a server on its own socket): keys through
# send-keys, the screen read back with capture-pane, the terminal's settings compared before and
# after, and the exit code. Usage in a script: source this; arguments <game> <probe> <build dir>.
set -Eeuo pipefail
# A command that fails where no check expected it ends the test saying which, and where.
trap 'echo "FAIL: \"$BASH_COMMAND\" failed with status $? (${BASH_SOURCE[0]##*/} line $LINENO)" >&2' ERR

GAME=$1
PROBE=$2
BUILD=$3
WORK=$(mktemp -d)
SOCKET="marrowgate_e2e_$$"
WAIT_S=${WAIT_S:-30}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A server of our own, also when the tests themselves run inside tmux.
# UTF-8 whatever the locale of the run: the page is code page 437 written as UTF-8.
tmx() { env -u TMUX LC_ALL=C.UTF-8 tmux -u -L "$SOCKET" -f /dev/null "$@"; }
cleanup() {
  tmx kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$SOCKET"
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- the pane:"
  tmx capture-pane -p -t t 2>/dev/null | sed -e 's/[[:space:]]*$//' | head -40 || true
  exit 1
}

# start_pane <columns> <rows> <environment assignments and command...>: the command in a new pane
# under a shell that notes the terminal's settings before and after it and its exit code. With
# E2E_XTERM8 set (the second run of the tests that hold the terminal against the page) the program
# is told it runs in an xterm of 8 colours, whatever the test asked.
start_pane() {
  local columns=$1 rows=$2
  shift 2
  local assignments=()
  while (($# > 1)) && [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do assignments+=("$1"); shift; done
  [[ -n "${E2E_XTERM8:-}" ]] && assignments+=(TERM=xterm COLORTERM=)
  printf '%q ' "${assignments[@]}" "$@" > "$WORK/command"
  # Job control as in an interactive shell: the program is the foreground job, and a stopped one
  # (exit status 148) is brought back with fg once the test asks for it with the file resume.
  cat > "$WORK/run.sh" <<EOS
set -m
stty -a > "$WORK/stty_before"
env -u DISPLAY ASAN_OPTIONS=log_path=$WORK/sanitizer UBSAN_OPTIONS=log_path=$WORK/sanitizer TSAN_OPTIONS=log_path=$WORK/sanitizer $(cat "$WORK/command")
status=\$?
while ((status == 148)); do
  until [[ -f "$WORK/resume" ]]; do sleep 0.1; done
  rm -f "$WORK/resume"
  fg > /dev/null
  status=\$?
done
echo \$status > "$WORK/exit_code.part"
stty -a > "$WORK/stty_after"
mv "$WORK/exit_code.part" "$WORK/exit_code"
exec sleep 600
EOS
  tmx new-session -d -x "$columns" -y "$rows" -s t "bash $WORK/run.sh"
  tmx set-option -t t remain-on-exit on >/dev/null
}

# restart_pane <start_pane arguments...>: the old pane's server ended, its exit code and the probe's
# report removed, and a new pane started.
restart_pane() {
  tmx kill-server 2>/dev/null || true
  rm -f "$WORK/exit_code" "$WORK/probe"
  start_pane "$@"
}

# program_pid: the program's process, the child of the pane's shell.
program_pid() {
  local shell
  shell=$(tmx display-message -p -t t '#{pane_pid}')
  pgrep -P "$shell" | head -1
}

# wait_for_stopped <pid> <yes|no> <failure>: the process stopped by job control (state T), or
# running again, within WAIT_S.
wait_for_stopped() {
  local deadline=$((SECONDS + WAIT_S)) state
  while :; do
    state=$(ps -o state= -p "$1" | tr -d ' ')
    if [[ $2 == yes ]]; then [[ $state == T* ]] && return 0; else [[ $state != T* ]] && return 0; fi
    ((SECONDS < deadline)) || fail "$3"
    sleep 0.1
  done
}

# screen_text: the pane's characters, trailing spaces cut.
screen_text() { tmx capture-pane -p -t t | sed -e 's/[[:space:]]*$//'; }

# wait_for_text <text> <what>: until the pane shows the text.
wait_for_text() {
  local deadline=$((SECONDS + WAIT_S))
  while ((SECONDS < deadline)); do
    screen_text | grep -qF -- "$1" && return 0
    [[ -f "$WORK/exit_code" ]] && fail "the program ended before showing $2"
    sleep 0.1
  done
  fail "no $2 within ${WAIT_S} s"
}

# wait_for_report <text> <failure>: until the probe's report has the text, else fails saying why.
wait_for_report() {
  local deadline=$((SECONDS + WAIT_S))
  until grep -q -- "$1" "$WORK/probe" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$2"
    sleep 0.1
  done
}

# keys <tmux key names...>: each key, then time for the program to take it.
keys() {
  local k
  for k in "$@"; do
    tmx send-keys -t t "$k"
    sleep 0.3
  done
}

# type_text <text>: typed as literal characters.
type_text() { tmx send-keys -t t -l "$1"; sleep 0.3; }

# wait_for_exit <what>: until the program has ended; prints nothing, sets EXIT_CODE.
wait_for_exit() {
  local deadline=$((SECONDS + WAIT_S))
  while ((SECONDS < deadline)); do
    if [[ -f "$WORK/exit_code" ]]; then
      EXIT_CODE=$(cat "$WORK/exit_code")
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end after $1 within ${WAIT_S} s"
}

# same_settings <stty -a> <stty -a>: equal but for the size, which a test may change.
same_settings() {
  diff <(sed -e 's/rows [0-9]*; columns [0-9]*;//' "$1") <(sed -e 's/rows [0-9]*; columns [0-9]*;//' "$2") > "$WORK/stty_diff"
}

# expect_terminal_restored <what> <exit code>: the program ended with that code and left the
# terminal as it found it: the same settings, the main screen, the cursor visible.
expect_terminal_restored() {
  wait_for_exit "$1"
  [[ "$EXIT_CODE" == "$2" ]] || fail "$1: exit code $EXIT_CODE, not $2"
  same_settings "$WORK/stty_before" "$WORK/stty_after" || fail "$1: terminal settings changed: $(cat "$WORK/stty_diff")"
  local state
  state=$(tmx display-message -p -t t 'alternate=#{alternate_on} cursor=#{cursor_flag}')
  [[ "$state" == "alternate=0 cursor=1" ]] || fail "$1: terminal left with $state"
  # Sanitizer builds write their reports to files, where they cannot scribble over the page.
  if compgen -G "$WORK/sanitizer.*" >/dev/null; then
    cat "$WORK"/sanitizer.* >&2
    fail "$1: the sanitizer reported the run (above)"
  fi
}

# expect_page_shown <what> [row to skip]: the pane's cells (character, foreground and background
# RGB) and cursor equal the runtime's visible page, which the probe dumps on SIGUSR1. Retries while
# the screen settles.
expect_page_shown() {
  local pid deadline=$((SECONDS + 10)) verdict=""
  pid=$(program_pid)
  while ((SECONDS < deadline)); do
    rm -f "$WORK/probe.page"
    kill -USR1 "$pid"
    local wait_until=$((SECONDS + 5))
    until [[ -f "$WORK/probe.page" ]]; do
      ((SECONDS < wait_until)) || fail "$1: no page from the program"
      sleep 0.05
    done
    tmx capture-pane -e -N -p -t t > "$WORK/capture"
    cursor=$(tmx display-message -p -t t '#{cursor_x},#{cursor_y},#{cursor_flag}')
    if verdict=$(python3 "$HERE/compare_cells.py" "$WORK/probe.page" "$WORK/capture" "${2:-0}" "$cursor"); then
      echo "$1: $verdict"
      return 0
    fi
    sleep 0.3
  done
  fail "$1: $verdict"
}

# colour_written <38|48> <RRGGBB> <what>: the last capture has that foreground (38) or background
# (48) as it was written: RGB where the program was given direct colour, else its ANSI number.
colour_written() {
  local pattern=$1";2;"$((16#${2:0:2}))";"$((16#${2:2:2}))";"$((16#${2:4:2}))
  if [[ -n "${E2E_XTERM8:-}" ]]; then
    local ansi=(000000 aa0000 00aa00 aa5500 0000aa aa00aa 00aaaa aaaaaa 555555 ff5555 55ff55 ffff55 5555ff ff55ff 55ffff ffffff) i
    for i in "${!ansi[@]}"; do [[ ${ansi[i]} == "${2,,}" ]] && break; done
    [[ ${ansi[i]} == "${2,,}" ]] || fail "$3: $2 is none of the 16 colours"
    if ((i < 8)); then pattern=$((${1:0:1} * 10 + i)); else pattern=$((${1:0:1} * 10 + 60 + i - 8)); fi
    pattern="(\[|;)${pattern}(m|;)"
  fi
  grep -qE "$pattern" "$WORK/capture" || fail "$3"
}

# The game's screens. The turn screen's clock, row 2, counts down from 29:59 once the entry runs.
start_game() {
  start_pane 80 25 PROBE_MODE=game PROBE_OUT="$WORK/probe" COLORTERM=truecolor "$PROBE"
  wait_for_text "You have not slept in two days" "the introduction"
}
wait_for_prompt() {
  local deadline=$((SECONDS + WAIT_S))
  while ((SECONDS < deadline)); do
    screen_text | sed -n 2p | grep -qE '^ {33}[0-9]{2}:[0-9]{2}\.[0-9]{3}$' && return 0
    [[ -f "$WORK/exit_code" ]] && fail "the game ended instead of asking for a command"
    sleep 0.1
  done
  fail "no command prompt within ${WAIT_S} s"
}
# introduction: its pages, each held against the page, then the three keys to the first turn.
introduction() {
  expect_page_shown "introduction, first page"
  keys Space
  expect_page_shown "introduction, second page"
  keys Space
  expect_page_shown "introduction, third page"
  keys Space
  wait_for_prompt
}
# command <text>: typed at the prompt and entered, then time for the next screen.
command() {
  wait_for_prompt
  type_text "$1"
  keys Enter
  sleep 0.5
}
