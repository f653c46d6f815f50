#!/usr/bin/python3
"""Serves the built web page on 127.0.0.1, as a static host should.

    serve.py SITE_DIR [PORT] [BASE]

Each file goes out compressed when the browser takes it (the .br or .gz beside it, built with
the page), with its type, Vary: Accept-Encoding, and no-cache, so that a browser asks again
and a new version (with its service worker) is seen at once. BASE (default /) is the path
the page is served under, to check that it works from a sub-path.
"""
import functools
import http.server
import os
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".css": "text/css", ".js": "text/javascript",
         ".wasm": "application/wasm", ".svg": "image/svg+xml",
         ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8"}


# The encodings a client takes, by name in lower case, with their weights (RFC 9110): "br;q=0"
# refuses brotli, and "BR" is brotli.
def accepted_encodings(header):
    weights = {}
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        weight = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        if name.strip():
            weights[name.strip().lower()] = weight
    return weights


class Handler(http.server.BaseHTTPRequestHandler):
    # Keep-alive, and an idle or slow client let go after a while instead of holding a thread.
    protocol_version = "HTTP/1.1"
    timeout = 15
    # The headers and the body go out in two writes: with Nagle's algorithm the body waited
    # for the browser's delayed acknowledgement of the headers, 40 ms on a file of a few kB.
    disable_nagle_algorithm = True

    def __init__(self, *args, site, base, **kwargs):
        self.site = site
        self.base = base
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path + "/" == self.base:
            self.send_response(301)
            self.send_header("Location", self.base)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if not path.startswith(self.base):
            return self.send_error(404)
        # Decoded once: "%2E" is a dot, and a "%2F" a slash, which no file's name has; the
        # folder's own files are the only ones served.
        try:
            name = urllib.parse.unquote(path[len(self.base):], errors="strict") or "index.html"
        except UnicodeDecodeError:
            return self.send_error(404)
        if "/" in name or "\\" in name or "\0" in name or name.startswith(".") or \
                name.endswith((".br", ".gz")):
            return self.send_error(404)
        plain = os.path.join(self.site, name)
        kind = TYPES.get(os.path.splitext(name)[1])
        if kind is None or not os.path.isfile(plain):
            return self.send_error(404)
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        encoding, file = None, plain
        for wanted, suffix in (("br", ".br"), ("gzip", ".gz")):
            if accepted.get(wanted, 0) > 0 and os.path.isfile(plain + suffix):
                encoding, file = wanted, plain + suffix
                break
        with open(file, "rb") as f:
            data = f.read()
        # The validator names the bytes sent, so each encoding has its own.
        tag = '"%x-%x%s"' % (os.stat(file).st_mtime_ns, len(data), "-" + encoding if encoding else "")
        asked = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        fresh = tag in asked or "*" in asked
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", kind)
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if not fresh:  # a 304 has no body, and no length of one
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body and not fresh:
            self.wfile.write(data)


class Server(http.server.ThreadingHTTPServer):
    # A browser opens several connections at once, and its service worker as many again: a
    # backlog of 5 made the rest wait a second for a retry.
    request_queue_size = 64


def server(site, port=0, base="/", handler=Handler):
    return Server(("127.0.0.1", port), functools.partial(handler, site=site, base=base))


if __name__ == "__main__":
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    base = sys.argv[3] if len(sys.argv) > 3 else "/"
    print(f"Veltor on the web: http://127.0.0.1:{port}{base} (Ctrl+C stops the server)")
    try:
        server(site, port, base).serve_forever()
    except KeyboardInterrupt:
        pass
