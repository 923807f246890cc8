#!/usr/bin/env bash
# Source this to start an Xvfb on a free display number.

# xvfb_on_free_display <first> <last> [Xvfb options...]: starts an Xvfb on the first free display
# number of the range and makes it DISPLAY; sets XVFB_PID and XVFB_NUMBER. Fails when none starts.
xvfb_on_free_display() {
  local first=$1 last=$2 n tries
  shift 2
  for n in $(seq "$first" "$last"); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    # -noreset: otherwise the server resets when xdpyinfo, its last client, leaves, and a client
    # connecting during the reset is turned away.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" >/dev/null 2>&1 &
    XVFB_PID=$!
    for tries in $(seq 1 100); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        XVFB_NUMBER=$n
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took the number first (its lock and socket are not ours to remove).
    kill -KILL "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  XVFB_PID=
  return 1
}

# xvfb_start: an Xvfb on a free display from :90 to :199, stopped by pid when the shell exits.
xvfb_start() {
  xvfb_on_free_display 90 199 || { echo "Could not start Xvfb" >&2; return 1; }
  trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
}
