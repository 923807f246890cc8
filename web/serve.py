#!/usr/bin/python3
"""Serves the page's folder on 127.0.0.1 with the two cross-origin isolation headers, which let
the game share memory between its threads, and prints the address on one line. Until Ctrl+C."""
import argparse
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
    }

    def end_headers(self):
        if self.server.isolation:
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        # A new build is seen at the next load.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000, help='0 for any free port (default 8000)')
    parser.add_argument('--no-isolation', action='store_true',
                        help='send no isolation headers, as a plain static host (for tests)')
    options = parser.parse_args()
    handler = functools.partial(PageHandler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler)
    except OSError as error:
        sys.exit(f'cannot serve on 127.0.0.1:{options.port}: {error.strerror}')
    server.isolation = not options.no_isolation
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
