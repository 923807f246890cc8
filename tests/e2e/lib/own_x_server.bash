# An X server of the script's own, for the checks that take it away from the game or start it
# without an extension: the display ./test.sh provides stays untouched. Displays 150 to 170.

OWN_X_SERVER_PID=
OWN_X_SERVER_NUMBER=

# own_x_server [Xvfb options...]: starts an Xvfb on a free display and makes it DISPLAY.
own_x_server() {
  local n tries
  for n in $(seq 150 170); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # -noreset: otherwise the server resets when xdpyinfo, its last client, leaves, and a client
    # connecting during the reset is turned away.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" >/dev/null 2>&1 &
    OWN_X_SERVER_PID=$!
    for tries in $(seq 1 100); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        OWN_X_SERVER_NUMBER=$n
        return 0
      fi
      kill -0 "$OWN_X_SERVER_PID" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took the number first (its lock and socket are not ours to remove).
    kill -KILL "$OWN_X_SERVER_PID" 2>/dev/null || true
    wait "$OWN_X_SERVER_PID" 2>/dev/null || true
    OWN_X_SERVER_PID=
  done
  fail "no free display from :150 to :170 for an Xvfb of our own"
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
