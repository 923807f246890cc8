#!/usr/bin/env bash
# --help and --version answer on standard output and exit 0 without opening anything, also with no
# X display at all.
source "$(dirname "$0")/lib/e2e.bash"

version=$(awk -F= '/^CMAKE_PROJECT_VERSION:/ {print $2}' "$BUILD_DIR/CMakeCache.txt")
[[ -n "$version" ]] || fail "no project version in the build's cache"

for display in "$DISPLAY" ""; do
  code=0
  DISPLAY=$display "$GAME" --version >"$OUT" 2>"$ERR" || code=$?
  [[ $code == 0 ]] || fail "--version (DISPLAY='$display'): exit code $code"
  [[ "$(cat "$OUT")" == "marrowgate $version" ]] || fail "--version printed '$(cat "$OUT")'"
  [[ ! -s "$ERR" ]] || fail "--version wrote to stderr"

  code=0
  DISPLAY=$display "$GAME" --help >"$OUT" 2>"$ERR" || code=$?
  [[ $code == 0 ]] || fail "--help (DISPLAY='$display'): exit code $code"
  [[ ! -s "$ERR" ]] || fail "--help wrote to stderr"
  head -n1 "$OUT" | grep -q "^Usage: marrowgate " || fail "--help does not begin with the usage line"
  grep -qi "detective" "$OUT" || fail "--help does not say what the game is"
  for option in --fullscreen "--scale N" "--scale auto" --terminal --speak "--transcript FILE" --help --version; do
    grep -q -- "^ *\(-h, \)\?$option " "$OUT" || fail "--help has no line for $option"
  done
  for key in Alt+Enter Pause Ctrl+Break; do
    grep -q "^ *$key " "$OUT" || fail "--help does not name the key $key"
  done
done
echo "--version: marrowgate $version; --help: usage, options and keys; both without a display too"
