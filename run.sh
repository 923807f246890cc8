#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/build.sh default
if [[ -z "${DISPLAY:-}" ]]; then
  echo "No X display (DISPLAY is not set): to play without a screen, run: xvfb-run -s '-screen 0 1024x768x24' ./build/default/game/marrowgate" >&2
  exit 1
fi
exec ./build/default/game/marrowgate "$@"
