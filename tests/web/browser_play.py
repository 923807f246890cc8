#!/usr/bin/python3
"""The game's page in headless Chromium, served as a player gets it.

With the isolation headers: the shortest win and a wrong accusation are played with real key
events, and every still screen read back from the canvas must equal the frame the game makes
natively for the same keys (the clock's row left out); the live region must carry the screens'
words and never the clock; a key held while the page loses the focus must be released; the end leaves the last screen with a way to play again. A probe program in the
game's place shows the error dialog and sets the title. Without any headers the page must still
reach the introduction, through its service worker. The browser's console must show no error.

Exit code 77 (skipped) when Chromium, its driver or selenium is not installed.
"""
import argparse
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
CLOCK_ROWS = range(16, 32)      # the countdown's text row (row 2 of 16-pixel rows)
SETTLE_S = 0.8                  # a screen counts once it has stood still this long
SCREEN_LIMIT_S = 30

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'

# Real key events through the browser's input pipeline: (key, code, virtual key code, text).
KEYS = {
    'Space': (' ', 'Space', 32, ' '),
    'Enter': ('Enter', 'Enter', 13, '\r'),
    'Escape': ('Escape', 'Escape', 27, ''),
    'Backspace': ('Backspace', 'Backspace', 8, ''),
    'Tab': ('Tab', 'Tab', 9, ''),
    'AltLeft': ('Alt', 'AltLeft', 18, ''),
}
ALT, SHIFT = 1, 8


class Failure(Exception):
    pass


def letter_key(c):
    if c == ' ':
        return KEYS['Space']
    return (c, 'Key' + c.upper(), ord(c.upper()), c)


def masked(pixels, width):
    """RGB rows without the clock's row."""
    row = width * 3
    return b''.join(pixels[y * row:(y + 1) * row] for y in range(len(pixels) // row) if y not in CLOCK_ROWS)


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if fields[0] != b'P6':
        raise Failure(f'{path} is no picture')
    return int(fields[1]), int(fields[2]), fields[4]


def write_ppm(path, width, height, rgb):
    with open(path, 'wb') as f:
        f.write(b'P6\n%d %d\n255\n' % (width, height) + rgb)


class Page:
    def __init__(self, webdriver, service_class, url, work):
        options = webdriver.ChromeOptions()
        for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update', '--disable-sync',
                         '--window-size=1400,900'):
            options.add_argument(argument)
        options.add_argument('--user-data-dir=' + tempfile.mkdtemp(dir=work))
        options.binary_location = CHROMIUM
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=service_class(CHROMEDRIVER), options=options)
        self.console = []
        self.work = work
        self.driver.get(url)

    def quit(self):
        self.take_console()
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def take_console(self):
        self.console += self.driver.get_log('browser')

    def console_errors(self):
        self.take_console()
        return [entry['message'] for entry in self.console if entry['level'] == 'SEVERE']

    def key(self, name, down=True, up=True, modifiers=0):
        key, code, vk, text = KEYS[name] if name in KEYS else letter_key(name)
        event = {'key': key, 'code': code, 'windowsVirtualKeyCode': vk, 'modifiers': modifiers}
        if down:
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyDown', text=text) if text
                                        else dict(event, type='rawKeyDown'))
        if up:
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyUp'))
        time.sleep(0.06)

    def wait_for(self, what, script, limit_s=SCREEN_LIMIT_S):
        deadline = time.monotonic() + limit_s
        while time.monotonic() < deadline:
            if self.js(script):
                return
            time.sleep(0.1)
        raise Failure(f'no {what} within {limit_s} s')

    def canvas_hash(self):
        """A hash of the canvas's pixels outside the clock's row, cheap to poll."""
        return self.js('''
            const c = document.getElementById('screen');
            const d = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
            let h = 2166136261, lit = false;
            for (let i = 0; i < d.length; ++i) {
                const y = Math.floor(i / c.width);
                if (y >= 16 && y < 32) continue;
                h = Math.imul(h ^ d[i], 16777619) >>> 0;
                lit = lit || (d[i] & 0xFFFFFF) !== 0;
            }
            return [c.width, c.height, h, lit];''')

    def canvas_rgb(self):
        width, height, data = self.js('''
            const c = document.getElementById('screen');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, c.height, btoa(s)];''')
        return width, height, base64.b64decode(data)

    def still_screen(self, name, last_hash):
        """Waits until the canvas shows something other than the last screen (and other than nothing
        at all) and stands still; returns its hash."""
        deadline = time.monotonic() + SCREEN_LIMIT_S
        current, since = None, time.monotonic()
        while time.monotonic() < deadline:
            seen = self.canvas_hash()
            if seen != current:
                current, since = seen, time.monotonic()
            elif current != last_hash and current[3] and time.monotonic() - since >= SETTLE_S:
                return current
            time.sleep(0.05)
        raise Failure(f'the screen "{name}" did not come and stand still within {SCREEN_LIMIT_S} s')

    def compare_screen(self, name, reference_folder):
        width, height, rgb = self.canvas_rgb()
        ref_width, ref_height, ref_rgb = read_ppm(os.path.join(reference_folder, name + '.ppm'))
        if (width, height) != (ref_width, ref_height):
            raise Failure(f'screen "{name}": the canvas is {width} x {height}, the native frame {ref_width} x {ref_height}')
        page, native = masked(rgb, width), masked(ref_rgb, width)
        if page != native:
            differing = sum(1 for i in range(0, len(page), 3) if page[i:i + 3] != native[i:i + 3])
            kept = os.path.join(self.work, f'page-{name}.ppm')
            write_ppm(kept, width, height, rgb)
            raise Failure(f'screen "{name}": {differing} pixels differ from the native frame (the page\'s kept as {kept})')


def play(page, play_file, reference_folder):
    """Plays a play file: its screens compared, its keys pressed, its extra steps checked."""
    last_hash = None
    with open(play_file) as f:
        steps = [line.split(None, 1) for line in f if line.strip() and not line.startswith('#')]
    for verb, *rest in steps:
        argument = rest[0].rstrip('\n') if rest else ''
        if verb == 'screen':
            last_hash = page.still_screen(argument, last_hash)
            page.compare_screen(argument, reference_folder)
        elif verb == 'press':
            page.key(argument)
        elif verb == 'type':
            for c in argument:
                page.key(c)
        elif verb == 'hold':
            # Goes down and never comes up while the page has the keyboard.
            page.key(argument, up=False, modifiers=ALT if argument == 'AltLeft' else 0)
        elif verb == 'lose-focus':
            # Another tab takes the keyboard, then the page gets it back.
            own = page.driver.current_window_handle
            page.driver.switch_to.new_window('tab')
            time.sleep(0.3)
            page.driver.close()
            page.driver.switch_to.window(own)
            time.sleep(0.3)
        elif verb == 'said':
            # The live region, which a screen reader reads: the words, and never the clock.
            page.wait_for(f'"{argument}" in the live region',
                          f"return document.getElementById('said').textContent.includes({argument!r});")
            words = page.js("return document.getElementById('said').textContent;")
            if re.search(r'\d+:\d\d\.\d\d\d', words):
                raise Failure(f'the live region reads the clock: {words!r}')
        elif verb == 'transcript':
            # What the page's button saves.
            text = page.js("return FS.readFile('/transcript.txt', { encoding: 'utf8' });")
            if argument not in text:
                raise Failure(f'the transcript has no "{argument}": {text!r}')
        elif verb == 'ended':
            page.wait_for('way to play again after END\'s key',
                          "return !document.getElementById('ended').hidden && "
                          "document.activeElement === document.getElementById('play-again');")
            if page.canvas_hash() != last_hash:
                raise Failure('the last screen did not stay after the end')
        else:
            raise Failure(f'{play_file}: unknown step {verb}')


def dialog_and_title(page):
    """The probe: error 9 at line 123 in the page's modal, answered Yes with the keyboard."""
    page.wait_for('error dialog', "return !document.getElementById('dialog').hidden;")
    shown = page.js('''return [document.getElementById('dialog-title').textContent,
                               document.getElementById('dialog-text').textContent,
                               [...document.querySelectorAll('#dialog-buttons button')].map(b => b.textContent)];''')
    expected = ['Unhandled Error #9', 'Line: 123 (in main module)\nSubscript out of range\nContinue?', ['Yes', 'No']]
    if shown != expected:
        raise Failure(f'the error dialog shows {shown!r}, not {expected!r}')
    focused = "return [...document.querySelectorAll('#dialog-buttons button')].findIndex(b => b.classList.contains('focused'));"
    page.key('Tab')
    if page.js(focused) != 1:
        raise Failure('Tab did not move the dialog\'s focus to No')
    page.key('Tab', modifiers=SHIFT)
    if page.js(focused) != 0:
        raise Failure('Shift+Tab did not move the dialog\'s focus back to Yes')
    time.sleep(0.5)
    if page.js('return document.title;') == 'continued after line 123':
        raise Failure('the program went on while the dialog was open')
    page.key('y')
    page.wait_for('title set after Yes', "return document.title === 'continued after line 123';")
    if not page.js("return document.getElementById('dialog').hidden;"):
        raise Failure('the dialog stayed after Yes')
    # END's wait for a key.
    time.sleep(0.5)
    page.key('Space')
    page.wait_for('way to play again after the probe\'s END', "return !document.getElementById('ended').hidden;")


def serve(source, folder, isolation):
    command = ['/usr/bin/python3', os.path.join(source, 'web', 'serve.py'), folder, '--port', '0']
    if not isolation:
        command.append('--no-isolation')
    server = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    if not url.startswith('http://127.0.0.1:'):
        server.kill()
        raise Failure(f'the server printed {url!r} instead of its address')
    return server, url


def page_folder(source, programs, work, name):
    """The page's files around the given program's build (marrowgate.js, .wasm and worker)."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    for f in os.listdir(os.path.join(source, 'web', 'page')):
        shutil.copy(os.path.join(source, 'web', 'page', f), folder)
    for f in ('marrowgate.js', 'marrowgate.wasm', 'marrowgate.worker.js'):
        shutil.copy(os.path.join(programs, f), folder)
    shutil.copy(os.path.join(source, 'packaging', 'marrowgate.svg'), folder)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True)
    parser.add_argument('--reference-tool', required=True)
    options = parser.parse_args()
    missing = [p for p in (CHROMIUM, CHROMEDRIVER) if not os.path.exists(p)]
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        missing.append('python3-selenium')
    if missing:
        print(f'skipped: the browser test needs chromium, chromium-driver and python3-selenium ({", ".join(missing)} missing)')
        return SKIPPED
    source = options.source
    game = os.path.join(source, 'build', 'web')
    probe = os.path.join(source, 'build', 'wasm', 'tests', 'web')
    for needed in (os.path.join(game, 'marrowgate.wasm'), os.path.join(probe, 'marrowgate.wasm')):
        if not os.path.exists(needed):
            print(f'{needed} is not built: run ./scripts/web.sh (the test step builds it)')
            return 1
    work = tempfile.mkdtemp(prefix='marrowgate-web-')
    plays = os.path.join(source, 'tests', 'web', 'plays')
    servers, pages = [], []
    try:
        for name in ('shortest_win', 'wrong_accusation'):
            reference = os.path.join(work, 'native-' + name)
            os.makedirs(reference)
            native = subprocess.run([options.reference_tool, os.path.join(plays, name + '.play'), reference],
                                    capture_output=True, text=True, timeout=300)
            if native.returncode != 0:
                raise Failure(f'the native frames of {name} could not be made: {native.stderr.strip()}')

        server, url = serve(source, game, isolation=True)
        servers.append(server)
        for name in ('shortest_win', 'wrong_accusation'):
            page = Page(webdriver, Service, url, work)
            pages.append(page)
            if not page.js('return crossOriginIsolated;'):
                raise Failure('the page is not cross-origin isolated with the headers sent')
            play(page, os.path.join(plays, name + '.play'), os.path.join(work, 'native-' + name))
            print(f'{name}: every screen equals the native frame, the end offers a new game')

        server, url = serve(source, page_folder(source, probe, work, 'probe'), isolation=True)
        servers.append(server)
        page = Page(webdriver, Service, url, work)
        pages.append(page)
        dialog_and_title(page)
        print('the error dialog answered Yes from the keyboard, the title set, the end reached')

        server, url = serve(source, game, isolation=False)
        servers.append(server)
        page = Page(webdriver, Service, url, work)
        pages.append(page)
        page.wait_for('isolation through the service worker', 'return crossOriginIsolated === true;')
        play(page, os.path.join(plays, 'introduction.play'), os.path.join(work, 'native-shortest_win'))
        print('with no headers the service worker isolated the page and the introduction came')

        errors = [error for page in pages for error in page.console_errors()]
        if errors:
            raise Failure('the browser\'s console shows errors:\n  ' + '\n  '.join(errors))
    except Failure as failure:
        print(f'FAILED: {failure}')
        return 1
    finally:
        for page in pages:
            try:
                page.quit()
            except Exception:
                pass
        for server in servers:
            server.kill()
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
