#!/usr/bin/env bash
# Configures (once) and builds one preset: every target, or only the targets named after the
# preset (./run.sh names the game's). A second run rebuilds nothing.
set -euo pipefail
preset=${1:-default}
shift || true
cd "$(dirname "$0")/.."
if [[ ! -f build/$preset/build.ninja ]]; then
  cmake --preset "$preset" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build --preset "$preset" "${targets[@]}"
