#!/usr/bin/python3
"""The web edition in headless Chromium, against the desktop's own boards.

    browser.py SITE_DIR REFERENCE_DIR SEQUENCES

Serves SITE_DIR on 127.0.0.1 (a port of its own), starts Debian's chromium through
chromedriver, and checks: the fresh board on the screen equals the desktop's full repaint
at device pixel ratio 1 and is that picture doubled at 2; every sequence of SEQUENCES ends
with the board and the tables the desktop window ended with (REFERENCE_DIR, written by
test_web_reference); the win dialog after the 4th move of 11, 15, 24, 33; the About dialog;
and that the page asks for nothing outside its own origin and breaks no rule of its Content
Security Policy. The server and the browser are stopped whatever happens.
"""
import functools
import http.server
import io
import json
import os
import sys
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript"})

    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(ratio, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=600,600", f"--user-data-dir={profile}",
                 f"--force-device-scale-factor={ratio}"]:
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    fail(f"timed out waiting for {what}")


def open_page(driver, address):
    driver.get(address)
    wait_for("the board", lambda: driver.execute_script("return document.body.dataset.ready"))


def board_shot(driver):
    canvas = driver.find_element("id", "board")
    return Image.open(io.BytesIO(canvas.screenshot_as_png)).convert("RGB")


def owners(driver):
    return driver.execute_script(
        "var o = []; for (var n = 1; n <= 41; ++n) o.push(_veltor_owner(n)); return o;")


def board_origin(driver):
    return driver.execute_script(
        "var r = document.getElementById('board').getBoundingClientRect(); return [r.left, r.top];")


def mouse(driver, kind, x, y, button="none", buttons=0):
    left, top = board_origin(driver)
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": left + x + 0.5, "y": top + y + 0.5, "button": button,
        "buttons": buttons, "clickCount": 1 if kind != "mouseMoved" else 0})


def tap(driver, x, y):
    left, top = board_origin(driver)
    point = [{"x": left + x + 0.5, "y": top + y + 0.5}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


KEYS = {"left": ("ArrowLeft", 37), "right": ("ArrowRight", 39), "up": ("ArrowUp", 38),
        "down": ("ArrowDown", 40), "enter": ("Enter", 13), "space": (" ", 32)}


def key(driver, name):
    value, code = KEYS[name]
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": value, "windowsVirtualKeyCode": code})


def play(driver, events):
    masks = {"left": 1, "right": 2, "middle": 4}
    for event in filter(None, (e.strip() for e in events.split(";"))):
        words = event.split()
        if words[0] == "m":
            mouse(driver, "mouseMoved", int(words[1]), int(words[2]))
        elif words[0] == "p":
            x, y, button = int(words[1]), int(words[2]), words[3]
            mouse(driver, "mousePressed", x, y, button, masks[button])
            mouse(driver, "mouseReleased", x, y, button, 0)
        elif words[0] == "t":
            tap(driver, int(words[1]), int(words[2]))
        elif words[0] == "k":
            key(driver, words[1])
        elif words[0] == "n":
            driver.execute_script("document.querySelector('.menu .title').click();"
                                  "document.getElementById('new-game').click();")
        else:
            fail(f"unknown event {event}")


def sequences(path):
    for line in open(path):
        line = line.strip()
        if line and not line.startswith("#"):
            name, events = line.split(":", 1)
            yield name.strip(), events


def same(shot, reference, what):
    if shot.size != reference.size:
        fail(f"{what}: the board on the screen is {shot.size}, not {reference.size}")
    if shot.tobytes() != reference.tobytes():
        for y in range(reference.height):
            for x in range(reference.width):
                if shot.getpixel((x, y)) != reference.getpixel((x, y)):
                    fail(f"{what}: device pixel ({x}, {y}) is {shot.getpixel((x, y))}, "
                         f"the desktop's {reference.getpixel((x, y))}")


def check_requests_and_policy(driver, origin):
    asked = set()
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            # The browser's own pages (the blank tab it opens with) are not the page's.
            if not message["params"].get("documentURL", "").startswith(origin + "/"):
                continue
            if not url.startswith(origin + "/"):
                fail(f"the page asked for {url}, outside its origin")
            asked.add(url[len(origin):])
    if not {"/", "/veltor.js", "/veltor.wasm", "/veltor.css"} <= asked:
        fail(f"the requests seen are not the page's own: {sorted(asked)}")
    for entry in driver.get_log("browser"):
        if "Content Security Policy" in entry["message"] or entry["level"] == "SEVERE":
            fail(f"the console says: {entry['message']}")


# The text of the element a dialog names as its description.
def described(driver, dialog):
    return driver.execute_script(
        "var d = document.getElementById(arguments[0]);"
        "return document.getElementById(d.getAttribute('aria-describedby')).textContent;", dialog)


def check_dialogs(driver):
    for n in (11, 15, 24):
        x, y = 30 * ((2 * (n - 1)) % 9 + 1), 30 * ((2 * (n - 1)) // 9 + 1)
        play(driver, f"p {x} {y} left")
    if driver.execute_script("return document.getElementById('win').open"):
        fail("the win dialog showed before the 4th move")
    play(driver, "p 60 240 left")  # position 33
    wait_for("the win dialog", lambda: driver.execute_script(
        "return document.getElementById('win').open"))
    texts = driver.execute_script(
        "var d = document.getElementById('win'); return [d.querySelector('.caption').textContent,"
        " d.querySelector('.message').textContent, d.querySelectorAll('button').length,"
        " d.querySelector('button').textContent];")
    if texts != ["I win", "I'm sorry but I win", 1, "OK"]:
        fail(f"the win dialog shows {texts}")
    if described(driver, "win") != "I'm sorry but I win":
        fail(f"the win dialog's description is {described(driver, 'win')!r}")
    driver.execute_script("document.getElementById('win-ok').click()")

    driver.execute_script("document.querySelectorAll('.menu .title')[1].click();"
                          "document.getElementById('about').click();")
    wait_for("the About dialog", lambda: driver.execute_script(
        "return document.getElementById('about-dialog').open"))
    about = driver.execute_script(
        "var d = document.getElementById('about-dialog'); var a = d.querySelector('a');"
        "return [d.querySelector('.caption').textContent, d.querySelector('#label1').textContent,"
        " d.querySelector('#label2').textContent, a.textContent, a.getAttribute('href'),"
        " a.getAttribute('target'), a.getAttribute('rel'), document.activeElement.id];")
    if about[:3] != ["About", "Product Name: Veltor", f"Version {os.environ['VELTOR_VERSION']}"] \
            or about[5:] != ["_blank", "noopener", "about-ok"] or about[3] not in about[4]:
        fail(f"the About dialog shows {about}")
    # A screen reader reads the description as the dialog opens: all it shows, the link too.
    said = " ".join(described(driver, "about-dialog").split())
    if said != f"Product Name: Veltor Version {os.environ['VELTOR_VERSION']} {about[3]}":
        fail(f"the About dialog's description is {said!r}")
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "rawKeyDown", "key": "Escape", "windowsVirtualKeyCode": 27})
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "keyUp", "key": "Escape", "windowsVirtualKeyCode": 27})
    time.sleep(0.1)  # no event says that nothing happened; give Escape its chance
    if not driver.execute_script("return document.getElementById('about-dialog').open"):
        fail("Escape closed the About dialog")
    driver.execute_script("document.getElementById('about-ok').click()")
    if driver.execute_script("return document.getElementById('about-dialog').open"):
        fail("Ok did not close the About dialog")


def main():
    site, reference, sequence_file = sys.argv[1:4]
    if not os.path.exists(os.path.join(site, "index.html")):
        fail(f"no web edition in {site}: build it with the web preset first")
    server = serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for ratio in (1, 2):
            with tempfile.TemporaryDirectory() as profile:
                driver = browser(ratio, profile)
                try:
                    open_page(driver, origin + "/")
                    if driver.title != "Veltor":
                        fail(f"the page's title is {driver.title!r}")
                    fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
                    if ratio == 2:
                        fresh = fresh.resize((600, 600), Image.NEAREST)
                    same(board_shot(driver), fresh, f"the fresh board at ratio {ratio}")
                    if ratio == 1:
                        for name, events in sequences(sequence_file):
                            open_page(driver, origin + "/")
                            play(driver, events)
                            expected = Image.open(os.path.join(reference, name + ".png"))
                            same(board_shot(driver), expected.convert("RGB"), name)
                            tables = open(os.path.join(reference, name + ".txt")).read().split()
                            if [str(o) for o in owners(driver)] != tables:
                                fail(f"{name}: the tables differ from the desktop's")
                            words = open(os.path.join(reference, name + ".words")).read().strip()
                            live = driver.execute_script(
                                "return document.getElementById('board-status').textContent")
                            if live != words:
                                fail(f"{name}: the live region says {live!r}, the desktop "
                                     f"{words!r}")
                            print(f"{name}: the same board and tables as the desktop")
                        open_page(driver, origin + "/")
                        check_dialogs(driver)
                        print("win and About dialogs as they should be")
                    check_requests_and_policy(driver, origin)
                    print(f"ratio {ratio}: the fresh board as on the desktop, nothing from "
                          "elsewhere, no policy broken")
                finally:
                    driver.quit()
    finally:
        server.shutdown()
    print("web edition test passed")


if __name__ == "__main__":
    main()
