"""A terminal that speaks the keyboard protocol, played by this script over a pseudo-terminal.

Usage: protocol_terminal.py <probe> <report file>. Starts the probe (keys mode) on the pty,
answers its queries as such a terminal does (the protocol's flags, then the device attributes),
waits for the protocol to be pushed, then sends presses and releases in the protocol's form and
checks what _KEYHIT and INKEY$ report (a release releases what its physical key pressed, and
losing the keyboard, reported as focus out, releases the keys held); ends with Ctrl+C and checks
that the protocol is popped, focus reporting switched off and the exit code is 0. Prints one line
per check; exit 1 at the first failure."""
import os
import pty
import select
import sys
import time

probe, report = sys.argv[1], sys.argv[2]
env = dict(os.environ, PROBE_MODE="keys", PROBE_OUT=report, TERM="xterm-256color")
env.pop("DISPLAY", None)
pid, fd = pty.fork()
if pid == 0:
    os.execve(probe, [probe], env)

output = b""


def read_for(seconds, until=None):
    global output
    deadline = time.time() + seconds
    while time.time() < deadline:
        if until is not None and until in output:
            return True
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                output += os.read(fd, 65536)
            except OSError:
                return until is None
    return until is None or until in output


def fail(text):
    print("FAIL: " + text)
    try:
        os.kill(pid, 9)
    except ProcessLookupError:
        pass
    sys.exit(1)


def report_lines():
    with open(report) as f:
        return [line.strip() for line in f if line.strip() and line.strip() != "started"]


if not read_for(10, b"\x1b[?u\x1b[c"):
    fail("no keyboard protocol query and device attributes query: %r" % output[:200])
if b"\x1b[?1004h" not in output:
    fail("focus reporting was not switched on: %r" % output[:200])
os.write(fd, b"\x1b[?0u\x1b[?62;22c")
if not read_for(10, b"\x1b[>15u"):
    fail("the keyboard protocol was not pushed")
print("queries answered; the keyboard protocol was pushed")

checks = [
    # bytes sent, what _KEYHIT reports (in order) and what INKEY$ reports
    (b"\x1b[97u", ["hit 97"], ["inkey 97"]),
    (b"\x1b[97;1:3u", ["hit -97"], []),
    (b"\x1b[57441;2u", ["hit 100304"], []),
    (b"\x1b[97:65;2u", ["hit 65"], ["inkey 65"]),
    (b"\x1b[97:65;2:3u", ["hit -65"], []),
    (b"\x1b[57441;1:3u", ["hit -100304"], []),
    (b"\x1b[A", ["hit 18432"], ["inkey 0 72"]),
    (b"\x1b[1;1:3A", ["hit -18432"], []),
    (b"\x1b[57443;3u", ["hit 100308"], []),
    (b"\x1b[120;3u", ["hit 120"], ["inkey 0 45"]),
    (b"\x1b[120;3:3u", ["hit -120"], []),
    (b"\x1b[57443;1:3u", ["hit -100308"], []),
    # Shift down, A down, Shift up, A up: the release is the A key's, which went down as 65.
    (b"\x1b[57441;2u\x1b[97:65;2u", ["hit 100304", "hit 65"], ["inkey 65"]),
    (b"\x1b[57441;1:3u\x1b[97;1:3u", ["hit -100304", "hit -65"], []),
    # A release whose press was not seen reaches nothing; the press after it does.
    (b"\x1b[98;1:3u\x1b[120u", ["hit 120"], ["inkey 120"]),
    (b"\x1b[120;1:3u", ["hit -120"], []),
    # Keys held when the terminal loses the keyboard (focus out, CSI O) are released; their
    # releases when it comes back (focus in, CSI I, no key) reach nothing.
    (b"\x1b[57441;2u\x1b[97:65;2u", ["hit 100304", "hit 65"], ["inkey 65"]),
    (b"\x1b[O", ["hit -100304", "hit -65"], []),
    (b"\x1b[I\x1b[57441;1:3u\x1b[97;1:3u\x1b[120u", ["hit 120"], ["inkey 120"]),
    (b"\x1b[120;1:3u", ["hit -120"], []),
    # Ctrl+Z hands the terminal back (here at once: the probe's process group is orphaned, so it
    # does not stop); the keys down then are released, and their releases after are nothing.
    (b"\x1b[57442;5u", ["hit 100306"], []),
    (b"\x1b[122;5u", ["hit -100306"], []),
    (b"\x1b[122;5:3u\x1b[57442;1:3u\x1b[120u", ["hit 120"], ["inkey 120"]),
    (b"\x1b[120;1:3u", ["hit -120"], []),
]
for sent, hits, inkeys in checks:
    open(report, "w").close()
    os.write(fd, sent)
    deadline = time.time() + 5
    got = []
    while time.time() < deadline:
        read_for(0.1)
        got = report_lines()
        if [l for l in got if l.startswith("hit")] == hits and [l for l in got if l.startswith("inkey")] == inkeys:
            break
    else:
        fail("%r gave %r, not %r" % (sent, got, hits + inkeys))
    print("%r: %s" % (sent, ", ".join(got)))

# Ctrl+Z gave the terminal back with the protocol popped; taking it again pushes it again, or the
# keys after the resume would come without their releases and modifier keys.
pop = output.find(b"\x1b[<u")
if pop < 0 or output.find(b"\x1b[>15u", pop) < 0:
    fail("after Ctrl+Z the keyboard protocol was not popped and pushed again: %r" % output[-300:])
print("Ctrl+Z popped the keyboard protocol and the resume pushed it again")

os.write(fd, b"\x1b[57442;5u\x1b[99;5u")
read_for(10, b"\x1b[?1049l")
_, status = os.waitpid(pid, 0)
read_for(0.5)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    fail("Ctrl+C did not end the program with exit code 0: status %d" % status)
tail = output[output.rfind(b"\x1b[>15u"):]
if b"\x1b[<u" not in tail:
    fail("the keyboard protocol was not popped at the end")
# On at start and again after Ctrl+Z's hand-back, off at each hand-back and at the end.
focus = [output.count(b"\x1b[?1004h"), output.count(b"\x1b[?1004l")]
if focus != [2, 2] or output.rfind(b"\x1b[?1004l") < output.rfind(b"\x1b[?1004h"):
    fail("focus reporting switched on and off %r times, not twice each, or left on" % focus)
print("Ctrl+C in the protocol's form ended the program with exit code 0, popped the protocol and "
      "switched focus reporting off")
