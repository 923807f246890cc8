# The stand-in speech server for the end-to-end scripts of both front ends: started and stopped
# under a running game, what it was asked to say logged one text a line. The sourcing script sets
# WORK, and STAND_IN to the server program; fail is its own.

SPEECH_SOCKET=$WORK/speech.sock
SPEECH_SERVER_PID=
# The game finds the server here, and the client library never starts a real one in its place.
export SPEECHD_ADDRESS=unix_socket:$SPEECH_SOCKET
export SPEECHD_CMD=/bin/false

# start_speech_server <log>: a server on the socket, listening when this returns.
start_speech_server() {
  "$STAND_IN" "$SPEECH_SOCKET" "$1" &
  SPEECH_SERVER_PID=$!
  local deadline=$((SECONDS + 10))
  until [[ -S "$SPEECH_SOCKET" ]]; do
    ((SECONDS < deadline)) || fail "the stand-in speech server did not start"
    sleep 0.05
  done
}

# stop_speech_server: the server ends and its connections with it, as a stopped daemon's do.
stop_speech_server() {
  kill -TERM "$SPEECH_SERVER_PID"
  wait "$SPEECH_SERVER_PID" || true
  SPEECH_SERVER_PID=
}

# wait_for_spoken <log> <fixed text> <what>: until the server was asked to say the text.
wait_for_spoken() {
  local deadline=$((SECONDS + 20))
  until grep -qF -- "$2" "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$3: the speech server was never asked to say \"$2\""
    sleep 0.1
  done
}

stop_speech_server_at_exit() {
  [[ -n "$SPEECH_SERVER_PID" ]] && kill -TERM "$SPEECH_SERVER_PID" 2>/dev/null || true
}
