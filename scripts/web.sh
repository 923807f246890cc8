#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten into build/web/: a folder any static
# web host can serve as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript modules (acorn) there, whichever node runs it.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
nice -n 10 cmake --preset wasm >/dev/null
nice -n 10 cmake --build --preset wasm --target marrowgate_page
rm -rf build/web
mkdir -p build/web
cp build/wasm/game/marrowgate.js build/wasm/game/marrowgate.wasm build/wasm/game/marrowgate.worker.js build/web/
cp web/page/* packaging/marrowgate.svg build/web/
echo "build/web/ is ready"
