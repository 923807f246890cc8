"""A terminal that grows when asked, played by this script over a pseudo-terminal.

Usage: growing_terminal.py <probe> <report file>. Opens at 80 x 24, one row short of the page.
First it honours the window-size request (CSI 8 ; 25 ; 80 t) as xterm does: the program must then
draw the page, and at its end give the old size back (CSI 8 ; 24 ; 80 t). Then it ignores the
request, as many terminals do: the program must say what to do, and ask nothing back at its end
(the terminal is still the size it was). Prints one line per check; exit 1 at the first failure."""
import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import termios
import time

probe, report = sys.argv[1], sys.argv[2]


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def fail(text, process=None):
    print("FAIL: " + text)
    if process:
        process.kill()
    sys.exit(1)


class Terminal:
    def __init__(self):
        self.master, slave = pty.openpty()
        set_size(self.master, 80, 24)
        env = dict(os.environ, PROBE_MODE="end", PROBE_OUT=report, TERM="xterm-256color", LC_ALL="C.UTF-8")
        env.pop("DISPLAY", None)
        # The program's controlling terminal, so that the kernel tells it of size changes.
        self.process = subprocess.Popen([probe], stdin=slave, stdout=slave, stderr=slave, env=env, start_new_session=True,
                                        preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        os.close(slave)
        self.output = b""

    def read_until(self, wanted, seconds, start=0):
        deadline = time.time() + seconds
        while wanted not in self.output[start:] and time.time() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:
                    break
        return wanted in self.output[start:]

    def end(self, what):
        os.write(self.master, b"\x03")
        try:
            code = self.process.wait(10)
        except subprocess.TimeoutExpired:
            fail(what + ": Ctrl+C did not end the program", self.process)
        self.read_until(b"\x00never", 0.5)
        if code != 0:
            fail("%s: exit code %d, not 0" % (what, code))
        return self.output[self.output.rfind(b"\x1b[?1049l"):]


ask, give_back = b"\x1b[8;25;80t", b"\x1b[8;24;80t"

terminal = Terminal()
if not terminal.read_until(ask, 10):
    fail("the 80 x 24 terminal was not asked to grow: %r" % terminal.output[-200:], terminal.process)
asked_at = len(terminal.output)
set_size(terminal.master, 80, 25)
if not terminal.read_until(b"Press any key to continue", 10, asked_at):
    fail("no page after the terminal grew: %r" % terminal.output[asked_at:][-300:], terminal.process)
print("asked to grow to 80 x 25, the terminal grew and the page was drawn")
if give_back not in terminal.end("grown"):
    fail("the old size was not given back at the end: %r" % terminal.output[-200:])
print("the end asked for the old size, 80 x 24, again")

terminal = Terminal()
if not terminal.read_until(ask, 10):
    fail("the 80 x 24 terminal was not asked to grow", terminal.process)
if not terminal.read_until(b"Make this window one row taller", 10):
    fail("no notice when the terminal did not grow: %r" % terminal.output[-300:], terminal.process)
print("the terminal did not grow: the notice says what to do")
if give_back in terminal.end("not grown"):
    fail("a terminal that did not grow was asked for its own size at the end")
print("the end asked nothing of the terminal that did not grow")
