#!/usr/bin/python3
"""The page's own server (web/serve.py), as a browser and a cache meet it.

    server.py SITE_DIR

Checks: a folder asked for without its slash is redirected; two requests go over one
connection; the encodings a client refuses ("br;q=0") are not sent and names are read in
any case; a validator sent back, or "*", gives 304 with no body and no length; a name is
percent-decoded once and nothing outside the folder is served; an idle connection is let go.
"""
import http.client
import os
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    site = sys.argv[1]
    serve.Handler.timeout = 1  # the idle check need not wait the server's own 15 s
    server = serve.server(site, 0, "/games/veltor/")
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    try:
        c = http.client.HTTPConnection("127.0.0.1", port)
        c.request("GET", "/games/veltor")
        r = c.getresponse()
        r.read()
        if r.status != 301 or r.getheader("Location") != "/games/veltor/":
            fail(f"the folder without its slash gave {r.status} {r.getheader('Location')}")
        # The same connection again: keep-alive.
        for accept, wanted in (("br;q=0, gzip", "gzip"), ("BR", "br"), ("gzip;q=0", None),
                               ("", None)):
            c.request("GET", "/games/veltor/veltor.js", headers={"Accept-Encoding": accept})
            r = c.getresponse()
            r.read()
            if r.status != 200 or r.getheader("Content-Encoding") != wanted:
                fail(f"Accept-Encoding {accept!r} got {r.status} and encoding "
                     f"{r.getheader('Content-Encoding')}, not {wanted}")
        tag = r.getheader("ETag")
        # A 304 carries no body and no length of one; "*" matches the file whatever it is.
        for validator in (tag, "*", f'"other", {tag}'):
            c.request("GET", "/games/veltor/veltor.js", headers={"If-None-Match": validator})
            r = c.getresponse()
            if r.status != 304 or r.read() or r.getheader("Content-Length") is not None:
                fail(f"If-None-Match {validator!r} got {r.status}, "
                     f"Content-Length {r.getheader('Content-Length')}")
        # A name is decoded once; nothing outside the folder, or beside its files, is served.
        for path, wanted in (("veltor%2Ejs", 200), ("%76eltor.js", 200), ("..%2Fserve.py", 404),
                             ("%2E%2E/serve.py", 404), ("%252E%252E%252Fserve.py", 404),
                             ("veltor.js%00", 404), ("%ff.js", 404), ("veltor.js.br", 404),
                             ("%2Eveltor.js", 404), ("..%5Cserve.py", 404)):
            c.request("GET", "/games/veltor/" + path)
            r = c.getresponse()
            r.read()
            if r.status != wanted:
                fail(f"/games/veltor/{path} got {r.status}, not {wanted}")
        c.close()
        idle = socket.create_connection(("127.0.0.1", port))
        idle.settimeout(5)
        started = time.monotonic()
        if idle.recv(1) != b"" or time.monotonic() - started > 4:
            fail("an idle connection was not let go")
        idle.close()
    finally:
        server.shutdown()
    print("server: redirect, keep-alive, encodings by weight, validators, names decoded once, "
          "idle connections")


if __name__ == "__main__":
    main()
