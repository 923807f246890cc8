#!/usr/bin/env bash
# Tests the Debian package as a player's machine would take it: builds it (lintian and the
# metadata validators run and are shown), installs it with apt into a clean Debian 12 root made
# by debootstrap (apt resolves its dependencies and installs its recommends), starts the installed
# game under an Xvfb, checks that its window appears and draws, closes it as a window manager's
# close button does and expects exit code 0, starts it again with --speak and checks that it
# reaches the speech-dispatcher it starts, then purges the package and its dependencies and checks that no file is left.
#
# Slow (a few minutes, more on the first run, which fetches a base system), so not part of
# ./test.sh's run. Run it as root. The base system and the fetched packages are kept under
# build/package-test/ for the next run. Where debootstrap cannot run, it says so and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ $(id -u) -eq 0 ]] || { echo "FAIL: needs root (debootstrap and chroot)" >&2; exit 1; }

work=$PWD/build/package-test
root=$work/root
mounts=()

fail() { echo "FAIL: $*" >&2; exit 1; }

# unmount_last: the newest mount inside the root.
unmount_last() {
  umount "${mounts[-1]}" 2>/dev/null || umount -l "${mounts[-1]}" || true
  unset 'mounts[-1]'
}
unmount_all() { while ((${#mounts[@]} > 0)); do unmount_last; done; }

# Never removes a root that still has something mounted inside it (the X socket folder is the
# host's own).
remove_root() {
  [[ -e $root ]] || return 0
  if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
    fail "something is still mounted under $root; not removing it"
  fi
  rm -rf "$root"
}

PROGRAM_PID=
finish() {
  if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
  unmount_all
  if [[ -n "${XVFB_PID:-}" ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap finish EXIT

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== building the package"
./scripts/deps.sh debootstrap
./scripts/package.sh
deb=$(ls build/package/marrowgate_*_amd64.deb)
echo "== validators on the installed tree"
bash tests/packaging/validate_install.sh build/package

# The mirror this machine's apt uses for Debian 12, unless MARROWGATE_MIRROR names one.
mirror=${MARROWGATE_MIRROR:-}
if [[ -z "$mirror" ]]; then
  mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '/^URIs:/ {uri=$2} /^Suites:/ && / bookworm( |$)/ {print uri; exit}')
fi
if [[ -z "$mirror" ]]; then
  mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
[[ -n "$mirror" ]] || fail "no Debian 12 mirror in apt's sources; set MARROWGATE_MIRROR"

echo "== a clean Debian 12 root"
mkdir -p "$work/debootstrap-cache" "$work/apt-cache"
base=$work/bookworm-minbase.tar
remove_root
if [[ ! -s $base ]]; then
  if ! debootstrap --variant=minbase --cache-dir="$work/debootstrap-cache" bookworm "$root" "$mirror" \
    >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    fail "debootstrap could not make a Debian 12 root here (log: $work/debootstrap.log); the package was not tested"
  fi
  tar -C "$root" -cf "$base.part" . && mv "$base.part" "$base"
else
  mkdir -p "$root"
  tar -C "$root" -xf "$base"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
# Packages fetched by earlier runs, so that a rerun downloads nothing new.
cp "$work/apt-cache/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
in_root apt-get update -q >/dev/null
cp "$deb" "$root/tmp/marrowgate.deb"
# The game is played by a user, not by root; what it leaves in that user's home (the OpenGL
# driver's shader cache) is the user's, which no package removal touches.
in_root useradd --create-home --shell /bin/sh player

# Everything in the root but the places that change on every apt run.
file_list() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp -o -path ./run \
    -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache/apt -o -path ./var/cache/debconf \
    -o -path ./var/cache/ldconfig -o -path ./var/log -o -path ./home/player \) -prune -o -print | sort)
}
file_list >"$work/files-before"

echo "== apt install ./marrowgate.deb"
in_root apt-get install -y -q /tmp/marrowgate.deb >"$work/apt-install.log" 2>&1 ||
  { tail -n 30 "$work/apt-install.log" >&2; fail "apt could not install the package"; }
grep -E "^(The following NEW packages|Setting up marrowgate)" -A1 "$work/apt-install.log" | head -n 4
echo "packages newly installed: $(grep -c '^Setting up' "$work/apt-install.log")"
cp "$root/var/cache/apt/archives/"*.deb "$work/apt-cache/" 2>/dev/null || true
in_root dpkg -s marrowgate | grep -E "^(Status|Version|Depends):"
[[ -x $root/usr/games/marrowgate ]] || fail "no /usr/games/marrowgate after installing"
in_root /usr/games/marrowgate --version

echo "== the installed game in a window"
source scripts/xvfb.sh
xvfb_start
trap finish EXIT  # xvfb_start set its own; finish also stops the Xvfb
# The X server's socket folder, shared into the root.
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
close_request=$work/send_close_request
c++ -O1 -o "$close_request" tests/e2e/send_close_request.cpp -lX11

# Followed as the end-to-end tests follow the game (the bound is longer: the root is cold).
WORK=$work OUT=$work/game.out ERR=$work/game.err WAIT_S=60
source tests/e2e/lib/program.bash
# Started as a player's shell would: by name, from the games folder on the PATH.
start_program chroot --userspec=player:player "$root" /usr/bin/env -i \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/home/player \
  DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 /bin/sh -c 'exec marrowgate'
window=$(wait_for_window Untitled)
xwininfo -id "$window" | grep -E "Window id|Width|Height"
# Something is drawn: the introduction's grey text on black.
deadline=$((SECONDS + 30))
until import -window "$window" "$work/window.png" 2>/dev/null &&
  [[ $(convert "$work/window.png" -format '%[fx:mean>0.005?1:0]' info:) == 1 ]]; do
  ((SECONDS < deadline)) || fail "the window stayed black"
  sleep 0.3
done
echo "window $window shows the game (screenshot: $work/window.png)"
"$close_request" "$window"
expect_clean_exit "close request"
echo "closed: exit code 0"

echo "== the installed game speaks"
in_root dpkg -s speech-dispatcher speech-dispatcher-espeak-ng >/dev/null ||
  fail "apt did not install the recommended speech-dispatcher and its espeak-ng module"
# The player's runtime folder, where the client library starts the server and finds its socket.
in_root install -d -o player -g player -m 700 /tmp/player-run
speechd_socket=$root/tmp/player-run/speech-dispatcher/speechd.sock
start_program chroot --userspec=player:player "$root" /usr/bin/env -i \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/home/player \
  XDG_RUNTIME_DIR=/tmp/player-run DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 /bin/sh -c 'exec marrowgate --speak'
window=$(wait_for_window Untitled)
deadline=$((SECONDS + 30))
until [[ -S $speechd_socket ]]; do
  ((SECONDS < deadline)) || fail "--speak started no speech-dispatcher: $(cat "$work/game.err")"
  sleep 0.3
done
# Time for the first screen to be sent, or refused.
sleep 3
! grep -q "speech is off" "$work/game.err" || fail "--speak did not reach speech-dispatcher: $(cat "$work/game.err")"
echo "speech-dispatcher started by the game at $speechd_socket, and no line says speech is off"
"$close_request" "$window"
expect_clean_exit "close request with speech"
# The server the game started, stopped by the process id it wrote.
speechd_pid=$(cat "$root/tmp/player-run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
[[ -n "$speechd_pid" ]] && kill "$speechd_pid" 2>/dev/null || true
unmount_last  # the X socket folder

echo "== apt purge --auto-remove marrowgate"
in_root apt-get purge -y -q --auto-remove marrowgate >"$work/apt-purge.log" 2>&1 ||
  { tail -n 30 "$work/apt-purge.log" >&2; fail "apt could not purge the package"; }
echo "packages removed: $(grep -c '^Removing' "$work/apt-purge.log")"
file_list >"$work/files-after"
if ! diff "$work/files-before" "$work/files-after" >"$work/files.diff"; then
  cat "$work/files.diff" >&2
  fail "the root's files differ after the purge"
fi
echo "the player's home after playing: $(cd "$root/home/player" && find . -mindepth 1 -maxdepth 2 | sort | tr '\n' ' ')"
echo "no file left: the root's $(wc -l <"$work/files-after") files and folders are those before the install"
unmount_all
remove_root
echo "package test: passed"
