#!/usr/bin/python3
"""The page's costs in headless Chromium: the processor time of the whole browser (every process
of it) while the game waits for a key and while the command prompt runs, each against a blank page
measured the same way; the time from opening the page to its first frame; and the size of the
.wasm and the JavaScript.

Usage: bench/web_cpu.py [build/web] (served on 127.0.0.1 with the isolation headers)
"""
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

MEASURE_S = 20
SETTLE_S = 8
TICKS = os.sysconf('SC_CLK_TCK')
here = os.path.dirname(os.path.abspath(__file__))


def descendants(pid):
    children = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open(f'/proc/{entry}/stat') as f:
                    fields = f.read().rsplit(')', 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo += children.get(p, [])
    return found


def cpu_s(pids):
    total = 0
    for pid in pids:
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS


def browser():
    options = webdriver.ChromeOptions()
    for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync'):
        options.add_argument(argument)
    options.add_argument('--user-data-dir=' + tempfile.mkdtemp())
    options.binary_location = '/usr/bin/chromium'
    service = Service('/usr/bin/chromedriver')
    return webdriver.Chrome(service=service, options=options), service


def share(driver, service):
    """Per cent of one core the browser's processes use over the next MEASURE_S seconds."""
    pids = [p for p in descendants(service.process.pid) if p != service.process.pid]
    before, started = cpu_s(pids), time.monotonic()
    time.sleep(MEASURE_S)
    return 100 * (cpu_s(pids) - before) / (time.monotonic() - started)


def key(driver, code, key, vk, text):
    event = {'key': key, 'code': code, 'windowsVirtualKeyCode': vk}
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyDown', text=text))
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyUp'))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'build', 'web')
    files = ('marrowgate.wasm', 'marrowgate.js', 'marrowgate.worker.js', 'page.js', 'isolation.js')
    sizes = {f: os.path.getsize(os.path.join(folder, f)) for f in files}
    server = subprocess.Popen(['/usr/bin/python3', os.path.join(here, '..', 'web', 'serve.py'), folder, '--port', '0'],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    try:
        driver, service = browser()
        driver.get('about:blank')
        time.sleep(2)
        blank = share(driver, service)
        driver.get(url)
        deadline = time.monotonic() + 30
        first = []
        while not first and time.monotonic() < deadline:
            first = driver.execute_script(
                "return performance.getEntriesByName('marrowgate-first-frame').map(e => e.startTime);")
            time.sleep(0.05)
        # Loading leaves the browser busy for some seconds after the first frame (its compiling and
        # collecting): the screen's wait is measured once that has settled.
        time.sleep(SETTLE_S)
        key_wait = share(driver, service)
        for _ in range(3):
            key(driver, 'Space', ' ', 32, ' ')
            time.sleep(1)
        prompt = share(driver, service)
        driver.quit()
    finally:
        server.kill()
    print(f'blank page:                {blank:5.1f} % of a core')
    print(f'introduction, key wait:    {key_wait:5.1f} % ({key_wait - blank:+.1f} above the blank page)')
    print(f'command prompt:            {prompt:5.1f} % ({prompt - blank:+.1f} above the blank page)')
    print(f'first frame after opening: {first[0]:.0f} ms' if first else 'first frame: none within 30 s')
    print(f'.wasm + JavaScript:        {sum(sizes.values()) / 1000:.0f} kB ({", ".join(f"{f} {s / 1000:.0f}" for f, s in sizes.items())})')


if __name__ == '__main__':
    main()
