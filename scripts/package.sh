#!/usr/bin/env bash
# Builds the Debian package: build/package/marrowgate_<version>_amd64.deb, with Debian's hardening
# flags, the executable stripped, dependencies from dpkg-shlibdeps; then lintian checks it and
# fails on any error (its warnings and notes are shown).
set -euo pipefail
cd "$(dirname "$0")/.."
# The packaging tools only these scripts need, so that CI stays light.
./scripts/deps.sh dpkg-dev lintian

build=build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMARROWGATE_TESTS=OFF -DMARROWGATE_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build"
rm -f "$build"/marrowgate_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/marrowgate_*.deb)

echo "== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "== lintian"
lintian --info --display-info --pedantic --fail-on error "$deb"
echo "lintian: no errors"
