#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: ./test.sh builds the tests and
# benchmarks), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh default marrowgate
# Without an X display the game plays in this terminal (as with --terminal), when there is one.
if [[ -z "${DISPLAY:-}" && ! ( -t 0 && -t 1 ) ]]; then
  echo "No X display (DISPLAY is not set) and no terminal: run it in a terminal, or under xvfb-run -s '-screen 0 1024x768x24' ./build/default/game/marrowgate" >&2
  exit 1
fi
exec ./build/default/game/marrowgate "$@"
