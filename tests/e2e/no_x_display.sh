#!/usr/bin/env bash
# No X display to open the window on: DISPLAY unset, set but empty, or naming a display where no
# server answers. Each time one line saying so, pointing to the terminal, and exit code 1.
source "$(dirname "$0")/lib/e2e.bash"

# A display number with no server, lock or socket.
absent=
for n in $(seq 171 199); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { absent=":$n"; break; }
done
[[ -n "$absent" ]] || fail "no unused display number from :171 to :199"

expect_refusal "DISPLAY unset" "marrowgate: no X display (DISPLAY is not set); try --terminal" env -u DISPLAY "$GAME"
expect_refusal "DISPLAY empty" "marrowgate: no X display (DISPLAY is not set); try --terminal" env DISPLAY= "$GAME"
expect_refusal "DISPLAY without a server" "marrowgate: cannot open the X display $absent; try --terminal" \
  env DISPLAY="$absent" "$GAME"
