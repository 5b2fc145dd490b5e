#!/usr/bin/env python3
"""Serves a folder (the browser edition's site) on 127.0.0.1 only, for ./play --web and the
page tests. Usage: serve.py FOLDER [--port N] [--quiet]. Port 0 picks a free port; the address is
printed on the first line of standard output."""
import argparse
import errno
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }
    quiet = False

    def end_headers(self):
        # Every reload asks for the newest build (the service worker keeps the offline copy).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true")
    options = parser.parse_args()
    Handler.quiet = options.quiet
    handler = functools.partial(Handler, directory=options.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    except OSError as error:
        if error.errno == errno.EADDRINUSE:
            print(f"port {options.port} is in use on 127.0.0.1: pick another with --port N",
                  file=sys.stderr)
        else:
            print(f"cannot serve on 127.0.0.1:{options.port}: {error.strerror}", file=sys.stderr)
        return 2
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
