#!/usr/bin/python3
"""The web edition in Firefox ESR, at the device pixel ratios phones and zoomed screens have.

    firefox.py SITE_DIR REFERENCE_DIR NODE_DIR

Serves SITE_DIR with the page's own server, runs firefox.mjs (puppeteer-core, installed in
NODE_DIR, drives /usr/bin/firefox-esr over WebDriver BiDi) for each ratio, and checks that
the canvas holds the desktop's fresh board (REFERENCE_DIR/fresh.png) spread by the whole
scale the page chose, shown one canvas pixel to one device pixel, that a press at position
12's crossing point plays it, and that the console shows no error.
"""
import base64
import io
import json
import os
import subprocess
import sys
import threading

from PIL import Image

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")
sys.path.insert(0, WEB)
import serve  # noqa: E402  the page's own server

RATIOS = ["1", "1.5", "2", "2.625", "3", "4"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


# The oldest Firefox whose WebDriver BiDi the pinned driver (package.json) is known to work
# with here.
OLDEST_FIREFOX = 153


def skip(message):
    print(f"SKIP: {message}", file=sys.stderr)
    sys.exit(77)


def check_tools(node):
    if not os.path.isdir(os.path.join(node, "node_modules", "puppeteer-core")):
        skip("the driver is not installed (web_firefox_modules says why)")
    version = subprocess.run([os.environ.get("FIREFOX", "/usr/bin/firefox-esr"), "--version"],
                             capture_output=True, text=True).stdout
    major = int("".join(c for c in version.split()[-1].split(".")[0] if c.isdigit()) or 0)
    if major < OLDEST_FIREFOX:
        fail(f"{version.strip()} is too old for the test's driver, which needs Firefox "
             f"{OLDEST_FIREFOX} or newer: upgrade firefox-esr")


def main():
    site, reference, node = sys.argv[1:4]
    check_tools(node)
    fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
    server = serve.server(site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        run = subprocess.run(["node", os.path.join(node, "firefox.mjs"), origin, *RATIOS],
                             capture_output=True, text=True, timeout=600,
                             env=dict(os.environ, VELTOR_RATIO_AFTER="3"))
        if run.returncode != 0:
            fail(f"the Firefox driver failed:\n{run.stderr}")
        seen = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
        if len(seen) != len(RATIOS):
            fail(f"{len(seen)} results for {len(RATIOS)} ratios:\n{run.stdout}{run.stderr}")
        for s in seen:
            what = f"Firefox at ratio {s['ratio']} ({s['devicePixelRatio']:.4f})"
            k = s["scale"]
            image = Image.open(io.BytesIO(base64.b64decode(s["pixels"].split(",", 1)[1])))
            expected = fresh.resize((300 * k, 300 * k), Image.NEAREST)
            if k < 1 or image.convert("RGB").tobytes() != expected.tobytes():
                fail(f"{what}: the canvas is not the desktop's board at scale {k}")
            ratio = s["devicePixelRatio"]
            if abs(s["css"] * ratio - s["width"]) > ratio / 60:
                fail(f"{what}: {s['width']} canvas pixels over {s['css'] * ratio} device pixels")
            for edge in (s["left"], s["top"]):
                if abs(edge * ratio - round(edge * ratio)) > ratio / 60 + 1e-6:
                    fail(f"{what}: the board starts at {edge * ratio} device pixels")
            if [n for n, o in enumerate(s["owners"], 1) if o == 2] != [12]:
                fail(f"{what}: a press on 12 gave the owners {s['owners']}")
            if s["errors"]:
                fail(f"{what}: the console says {s['errors']}")
            print(f"{what}: the board at scale {k}, one to one; a press plays")
            if "after" in s:
                # Ratio 3 after the press: the board drawn again from the tables at the new
                # scale, as the desktop's full repaint draws it.
                k = s["after"]["scale"]
                image = Image.open(io.BytesIO(base64.b64decode(s["after"]["pixels"].split(",", 1)[1])))
                repainted = Image.open(os.path.join(reference, "repainted.png")).convert("RGB")
                if image.convert("RGB").tobytes() != repainted.resize((300 * k, 300 * k), Image.NEAREST).tobytes():
                    fail(f"{what}: after the ratio changed to 3 the board is not drawn again at scale {k}")
                print(f"{what}: changed to ratio 3 after load, drawn again at scale {k}")
    finally:
        server.shutdown()
    print("Firefox test passed")


if __name__ == "__main__":
    main()
