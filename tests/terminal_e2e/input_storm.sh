#!/usr/bin/env bash
# A storm of what a terminal can send, at the command prompt: printable keys, raw bytes, Alt and
# Ctrl keys, escape sequences whole and cut off, bracketed-paste markers, mouse reports, a paste
# longer than the line, 400 mouse reports in one write, and the pane resized below and above
# 80 x 25 in between. Afterwards the game still answers: the junk line entered (it ends in ZZZZ,
# so no command), HELP shows its screen, END ends the game with exit code 0 and the terminal
# restored. STORM_SEED picks another storm (default 1).
source "$(dirname "$0")/lib/tmux.bash"

SEED=${STORM_SEED:-1}
RANDOM=$SEED
# The game takes one key per frame at 30 frames a second: the storm's keys take a while to drain.
WAIT_S=45
echo "storm seed $SEED"

# hex <text>: the bytes of the text as send-keys -H takes them.
hex() { printf '%s' "$1" | od -An -tx1 | tr -s ' \n' ' '; }
bytes() { tmx send-keys -t t -H $1; }

# Control bytes that type keys without entering, ending or suspending: not Ctrl+C (03), Ctrl+J and
# Enter (0A, 0D) or Ctrl+Z (1A). Ctrl+S (13) is Pause, which the next key ends.
controls=(00 01 02 04 05 06 07 08 09 0b 0c 0e 0f 10 11 12 13 14 15 16 17 18 19 1b 1c 1d 1e 1f 7f)
# Sequences and their cut-off beginnings. Key numbers in the "u" and "27;m;n~" forms leave out
# Enter (13, 57414) and the letters that Ctrl turns into Break, Pause and suspend.
sequences=($'\e[A' $'\e[1;5B' $'\e[3~' $'\e[15;2~' $'\e[24;8~' $'\e[Z' $'\eOP' $'\eOj' $'\e[[B'
  $'\e[97;5u' $'\e[57441;2:1u' $'\e[65;3:3u' $'\e[27;5;97~' $'\e[200~' $'\e[201~' $'\e[<0;12;7M'
  $'\e[<64;200;100m' $'\e[M !!' $'\e[M\x60\xff\x80' $'\e[?1;2c' $'\e[1;5' $'\e[' $'\eO' $'\e[<35;' $'\e[200'
  $'\ex' $'\e\e' $'\xc3\xa9' $'\xe2\x96' $'\xf0\x9f\x98\x80' $'\xff' $'\x80')
sizes=("40 10" "79 24" "80 25" "132 50" "200 60" "20 5")

start_game
introduction
for step in $(seq 1 60); do
  case $((RANDOM % 6)) in
    0) chunk=""
       for _ in $(seq $((1 + RANDOM % 5))); do chunk+=$(printf "\\x$(printf %x $((32 + RANDOM % 95)))"); done
       bytes "$(hex "$chunk")" ;;
    1) bytes "${controls[RANDOM % ${#controls[@]}]}" ;;
    2) bytes "$(hex "${sequences[RANDOM % ${#sequences[@]}]}")" ;;
    3) bytes "$(printf '%02x' $((128 + RANDOM % 128)))" ;;
    4) read -r columns rows <<<"${sizes[RANDOM % ${#sizes[@]}]}"; tmx resize-window -t t -x "$columns" -y "$rows" ;;
    5) bytes "$(hex "${sequences[RANDOM % ${#sequences[@]}]}")$(printf ' %02x' $((33 + RANDOM % 94)))" ;;
  esac
  ((step == 30)) && type_text $'\e[200~'"$(printf 'storm%.0s' $(seq 40))"$'\e[201~'
  ((step == 45)) && type_text "$(for i in $(seq 400); do printf '\e[<%d;%d;%dM' $((RANDOM % 96)) $((1 + RANDOM % 300)) $((1 + i % 90)); done)"
  sleep 0.02
done
tmx resize-window -t t -x 80 -y 25
# enter_junk: ZZZZ typed after what is still queued, entered once the line shows it, then the next
# prompt awaited: keys typed before it would be thrown away with the rest of the type-ahead.
# The line may wrap anywhere, so the rows are searched joined.
shows_junk_end() { screen_text | tr -d '\n' | grep -qF ZZZZ; }
enter_junk() {
  type_text "ZZZZ"
  local deadline=$((SECONDS + WAIT_S))
  until shows_junk_end; do
    ((SECONDS < deadline)) || fail "the junk line's end was not shown within ${WAIT_S} s"
    sleep 0.1
  done
  keys Enter
  while shows_junk_end; do
    ((SECONDS < deadline)) || fail "the junk line was not entered within ${WAIT_S} s"
    sleep 0.1
  done
}

# A lone Escape or a cut-off sequence waits for its next byte: this letter ends it first.
type_text "x"
enter_junk
command "help"
wait_for_text "VIEW THIS SCREEN" "HELP's screen after the storm"
keys Space
command "end"
wait_for_text "Press any key to continue" "END's message"
keys Space
expect_terminal_restored "END after the storm" 0
echo "after a storm of seed $SEED the game answered HELP and ended with exit code 0, the terminal restored"
