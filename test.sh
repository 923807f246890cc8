#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests, the end-to-end tests in a
# window under an Xvfb of our own, the sanitizer builds, the WebAssembly build's unit tests under node
# and a short fuzzing run. The Debian package
# has its own, slower test, not run here: ./scripts/package_test.sh (see the README).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
source scripts/xvfb.sh

failed=0
step() { echo; echo "== $*"; }

step "build"
./scripts/build.sh default

step "the page for the browser, and the probe its test plays"
./scripts/web.sh
nice -n 10 cmake --build --preset wasm --target web_probe

step "tests, end-to-end included"
xvfb_start
ctest --preset default -j2 || failed=1

step "AddressSanitizer + UndefinedBehaviorSanitizer"
./scripts/build.sh asan
ctest --preset asan -j2 || failed=1

step "ThreadSanitizer"
./scripts/build.sh tsan
ctest --preset tsan -j2 || failed=1

step "wasm unit tests under node"
./scripts/build.sh wasm
ctest --preset wasm -j2 || failed=1

step "fuzzing"
./scripts/fuzz.sh 15 || failed=1

if [[ $failed -ne 0 ]]; then
  echo; echo "SOME TESTS FAILED"; exit 1
fi
echo; echo "All tests passed."
