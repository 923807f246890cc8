#!/usr/bin/env bash
# The installed tree as a desktop and Debian's tools read it: the menu entry and the AppStream
# description pass their validators, the manual page formats without a warning, the icons have
# the sizes of their folders, the copyright file carries the licence, the executable is with the
# games. Called with the build directory.
set -euo pipefail
BUILD_DIR=$1
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$ROOT cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
share=$ROOT/usr/share
[[ -x $ROOT/usr/games/marrowgate ]] || fail "no executable in /usr/games"

echo "== desktop-file-validate"
desktop-file-validate "$share/applications/org.marrowgate.Marrowgate.desktop" || fail "the desktop entry is not valid"
grep -qx "Categories=Game;AdventureGame;" "$share/applications/org.marrowgate.Marrowgate.desktop" || fail "not in Game;AdventureGame"
echo "== appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/org.marrowgate.Marrowgate.metainfo.xml" || fail "appstreamcli refuses the metadata"
grep -q "<screenshot type=\"default\">" "$share/metainfo/org.marrowgate.Marrowgate.metainfo.xml" || fail "no screenshot"

echo "== man page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man6/marrowgate.6.gz" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || fail "the manual page has warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$share/man/man6/marrowgate.6.gz" 2>/dev/null | col -b)
for option in --fullscreen --scale --terminal --plain --speak --transcript --help --version Alt+Enter; do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not mention $option"
done

echo "== icons"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$share/icons/hicolor/${size}x${size}/apps/marrowgate.png")
  [[ "$got" == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done
[[ -s $share/icons/hicolor/scalable/apps/marrowgate.svg ]] || fail "no scalable icon"

echo "== doc"
doc=$share/doc/marrowgate
[[ -s $doc/README.md ]] || fail "no README"
gzip -t "$doc/changelog.gz" || fail "the changelog is not gzip"
# The licence text, each line as it stands in LICENSE, indented in the copyright file.
tail -n +5 "$(dirname "$0")/../../LICENSE" | grep -v '^$' | while IFS= read -r line; do
  grep -qxF " $line" "$doc/copyright" || fail "the copyright file lacks the licence line: $line"
done
echo "installed tree: valid"
