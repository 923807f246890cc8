# An X server of the script's own, for the checks that take it away from the game or start it
# without an extension: the display ./test.sh provides stays untouched. Displays 150 to 170.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/xvfb.sh"

OWN_X_SERVER_PID=
OWN_X_SERVER_NUMBER=

# own_x_server [Xvfb options...]: starts an Xvfb on a free display and makes it DISPLAY.
own_x_server() {
  xvfb_on_free_display 150 170 "$@" || fail "no free display from :150 to :170 for an Xvfb of our own"
  OWN_X_SERVER_PID=$XVFB_PID
  OWN_X_SERVER_NUMBER=$XVFB_NUMBER
}

# stop_own_x_server [signal]: ends the script's Xvfb (TERM by default, as at a logout; KILL as in
# a crash) and waits for it.
stop_own_x_server() {
  [[ -n "$OWN_X_SERVER_PID" ]] || return 0
  kill "-${1:-TERM}" "$OWN_X_SERVER_PID" 2>/dev/null || true
  wait "$OWN_X_SERVER_PID" 2>/dev/null || true
  # A killed server leaves its lock and socket behind; the display number is ours to free.
  rm -f "/tmp/.X$OWN_X_SERVER_NUMBER-lock" "/tmp/.X11-unix/X$OWN_X_SERVER_NUMBER"
  OWN_X_SERVER_PID=
  OWN_X_SERVER_NUMBER=
}

# Chained after the library's own cleanup, so that no Xvfb outlives a failed check.
trap 'cleanup; stop_own_x_server KILL' EXIT
