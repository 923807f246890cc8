#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need, but only when one is missing.
# Packages named as arguments are installed in the same way, for scripts that need more (packaging).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  freeglut3-dev libglew-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev
  clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream man-db
  libspeechd-dev speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  libncurses-dev tmux python3
  xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick
  emscripten nodejs node-acorn googletest
  chromium chromium-driver python3-selenium
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
