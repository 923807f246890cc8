# Shared by the plain-text end-to-end scripts: the game given as the first argument, run through
# pipes with no X display and no terminal, its output, errors and exit code kept. Every failure
# says why.
set -uo pipefail
GAME=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
OUT=$WORK/out.txt
ERR=$WORK/err.txt
EXIT_CODE=

fail() {
  echo "FAIL: $*" >&2
  echo "--- standard output:" >&2
  cat "$OUT" >&2 2>/dev/null
  echo "--- standard error:" >&2
  cat "$ERR" >&2 2>/dev/null
  exit 1
}

# play <input file> <arguments...>: the game with its standard input from the file and its
# standard output into a pipe, as a here-document fed to a program piped on would have it. A game
# that does not end within 60 s fails.
play() {
  local input=$1
  shift
  env -u DISPLAY timeout 60 "$GAME" "$@" <"$input" 2>"$ERR" | cat >"$OUT"
  EXIT_CODE=${PIPESTATUS[0]}
  [[ "$EXIT_CODE" != 124 ]] || fail "the game did not end within 60 s"
}
