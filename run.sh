#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: ./test.sh builds the tests and
# benchmarks), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# --web: the browser's build, served on 127.0.0.1 until Ctrl+C.
if [[ "${1:-}" == "--web" ]]; then
  ./scripts/deps.sh
  ./scripts/web.sh
  exec /usr/bin/python3 web/serve.py build/web
fi
./scripts/deps.sh
./scripts/build.sh default marrowgate
# The game chooses its front end: the window under X, else this terminal, else plain text.
exec ./build/default/game/marrowgate "$@"
