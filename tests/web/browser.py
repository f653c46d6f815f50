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
import base64
import contextlib
import io
import json
import math
import os
import sys
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")
sys.path.insert(0, WEB)
import serve  # noqa: E402  the page's own server


def start_server(site, base="/", handler=serve.Handler):
    server = serve.server(site, 0, base, handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(ratio, profile, minimum_font=0, languages=None):
    options = webdriver.ChromeOptions()
    prefs = {}
    if minimum_font:
        prefs["webkit.webprefs.minimum_font_size"] = minimum_font
    if languages:
        # The browser's languages, as its settings give them ("de-AT,en").
        prefs["intl.accept_languages"] = languages
        options.add_argument(f"--lang={languages.split(',')[0]}")
    if prefs:
        options.add_experimental_option("prefs", prefs)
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


# A browser of its own profile for the block, quit when the block ends, however it ends.
@contextlib.contextmanager
def opened_browser(ratio, minimum_font=0, languages=None):
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(ratio, profile, minimum_font, languages)
        try:
            yield driver
        finally:
            driver.quit()


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    fail(f"timed out waiting for {what}")


# Until the page's service worker controls it; fails with the reason when the worker's
# install failed (it then goes redundant) or it never registered. The page's own registration
# is awaited: a registration looked up while its script is still being fetched has no worker
# yet, which is not a failure.
def controlled(driver):
    driver.set_script_timeout(120)
    said = driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        if (navigator.serviceWorker.controller) { done("controlled"); return; }
        navigator.serviceWorker.addEventListener("controllerchange", function () {
          done("controlled");
        });
        if (!VeltorPage.registration) { done("the page did not register it"); return; }
        VeltorPage.registration.then(function (registration) {
          var coming = [registration.installing, registration.waiting, registration.active]
              .filter(function (worker) { return worker && worker.state !== "redundant"; });
          if (coming.length === 0) { done("its install failed"); return; }
          coming.forEach(function (worker) {
            worker.addEventListener("statechange", function () {
              if (worker.state === "redundant") { done("its install failed"); }
            });
          });
        }, function (error) { done("it did not register: " + error); });""")
    if said != "controlled":
        fail(f"the service worker does not control the page: {said}")


def open_page(driver, address):
    driver.get(address)
    wait_for("the board", lambda: driver.execute_script("return document.body.dataset.ready"))


def board_shot(driver):
    canvas = driver.find_element("id", "board")
    return Image.open(io.BytesIO(canvas.screenshot_as_png)).convert("RGB")


# The canvas's own pixels, device pixel for device pixel, and the scale the page chose.
def canvas_pixels(driver):
    url = driver.execute_script("return document.getElementById('board').toDataURL('image/png')")
    return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")


def page_scale(driver):
    return int(driver.execute_script("return document.body.dataset.scale"))


# Why a canvas `width` pixels wide, shown `css` CSS pixels wide from (left, top) at `ratio`
# device pixels per CSS pixel, is not one canvas pixel to one device pixel on whole device
# pixels; None when it is.
def one_to_one_fault(ratio, width, css, left, top):
    if abs(css * ratio - width) > ratio / 64:
        return f"{width} canvas pixels shown over {css * ratio} device pixels"
    # Layout places boxes on 1/64 CSS pixel: within that of a whole device pixel, the
    # browser snaps the canvas onto it.
    for edge in (left, top):
        if abs(edge * ratio - round(edge * ratio)) > ratio / 64 + 1e-6:
            return f"the board starts at {edge * ratio} device pixels, not a whole one"
    return None


def check_one_to_one(driver, what):
    fault = one_to_one_fault(*driver.execute_script(
        "var b = document.getElementById('board'), r = b.getBoundingClientRect();"
        "return [window.devicePixelRatio, b.width, r.width, r.left, r.top];"))
    if fault:
        fail(f"{what}: {fault}")


def scaled(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.NEAREST)


def console_errors(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


def owners(driver):
    return driver.execute_script(
        "var o = []; for (var n = 1; n <= 41; ++n) o.push(_veltor_owner(n)); return o;")


def board_origin(driver):
    return driver.execute_script(
        "var r = document.getElementById('board').getBoundingClientRect(); return [r.left, r.top];")


# The page point at the middle of board pixel (x, y), whatever the board's size on the page.
def page_point(driver, x, y):
    left, top, size = driver.execute_script(
        "var r = document.getElementById('board').getBoundingClientRect();"
        "return [r.left, r.top, r.width];")
    return {"x": left + (x + 0.5) * size / 300, "y": top + (y + 0.5) * size / 300}


def mouse(driver, kind, x, y, button="none", buttons=0):
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", dict(page_point(driver, x, y), **{
        "type": kind, "button": button, "buttons": buttons,
        "clickCount": 1 if kind != "mouseMoved" else 0}))


def tap(driver, x, y):
    point = [page_point(driver, x, y)]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


KEYS = {"left": ("ArrowLeft", 37), "right": ("ArrowRight", 39), "up": ("ArrowUp", 38),
        "down": ("ArrowDown", 40), "enter": ("Enter", 13), "space": (" ", 32),
        "summary": ("s", 83)}


def key_event(driver, name, kind, repeat=False):
    value, code = KEYS[name]
    driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": kind, "key": value, "windowsVirtualKeyCode": code, "autoRepeat": repeat})


def key(driver, name):
    key_event(driver, name, "rawKeyDown")
    key_event(driver, name, "keyUp")


# A key held down: its first press, `repeats` repeats, then its release.
def held_key(driver, name, repeats):
    key_event(driver, name, "rawKeyDown")
    for _ in range(repeats):
        key_event(driver, name, "rawKeyDown", repeat=True)
    key_event(driver, name, "keyUp")


# What a screen reader is told as About opens, its name and the version's sentence, as the
# desktop test writes them; the dialog is opened from the menu and closed with its button.
def about_heard(driver):
    return [driver.execute_script(
        "document.querySelectorAll('.menu .title')[1].click();"
        "document.getElementById('about').click();"
        "var d = document.getElementById('about-dialog');"
        "var heard = 'About: ' + document.getElementById(d.getAttribute('aria-labelledby'))"
        " .textContent + ' | ' + d.querySelector('[data-text=\"about-told\"]').textContent;"
        "document.getElementById('about-ok').click();"
        "return heard;")]


# The win message the last event opened, as a screen reader reads it: the move that won, then
# its title and what to do next; then closed with its OK, a few frames after it opened, as a
# player would.
def win_heard(driver):
    wait_for("the win message", lambda: driver.execute_script(
        "return document.getElementById('win').open"))
    driver.execute_async_script(
        "var done = arguments[arguments.length - 1];"
        "requestAnimationFrame(function () { requestAnimationFrame(function () {"
        " requestAnimationFrame(function () { done(); }); }); });")
    move, title, after = driver.execute_script(
        "return ['win-news', 'win-caption', 'win-next'].map(function (id) {"
        " return document.getElementById(id).textContent; });")
    driver.execute_script("document.getElementById('win-ok').click()")
    return ([move] if move else []) + [f"Win: {title} | {after}"]


# Plays the events; gives the words a screen reader heard on the way: the board's
# description as it changes while the board has the focus (its words alternate a trailing
# no-break space, so that the same words twice are two).
def play(driver, events):
    masks = {"left": 1, "right": 2, "middle": 4}
    status = ("return [document.getElementById('board-cell').textContent,"
              " document.activeElement === document.getElementById('board')]")
    last, _ = driver.execute_script(status)
    heard = [last.strip()] if last.strip() else []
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
        elif words[0] in ("a", "w"):
            heard.extend(about_heard(driver) if words[0] == "a" else win_heard(driver))
            # The board's arrival tells the cell, as the desktop's focus does: not news.
            wait_for("the board to have the focus", lambda: driver.execute_script(status)[1])
            last = driver.execute_script(status)[0]
            continue
        else:
            fail(f"unknown event {event}")
        if words[0] == "n":
            wait_for("the board to have the focus", lambda: driver.execute_script(status)[1])
        now, focused = driver.execute_script(status)
        if focused and now != last and now.strip():
            heard.append(now.strip())
        last = now
    return heard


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
    # A dialog named by the winning move and the win, whose text then says what to do from
    # where the focus is: the dialog itself, read whole as it opens.
    told = driver.execute_script(
        "var d = document.getElementById('win');"
        "return [d.getAttribute('aria-labelledby').split(' ').map(function (id) {"
        "  return document.getElementById(id).textContent; }).join(' '),"
        " document.getElementById('win-next').textContent];")
    if told != ["You played column 2, row 8, down; the computer answered at column 1, row 9, "
                "down. I win", "Enter closes this message; then File, New Game starts again."]:
        fail(f"the win message says {told}")
    # A reload with the message up gives it back, with its words.
    driver.refresh()
    wait_for("the board", lambda: driver.execute_script(
        "return document.body && document.body.dataset.ready"))
    wait_for("the win message after the reload", lambda: driver.execute_script(
        "return document.getElementById('win').open"))
    if driver.execute_script("return document.getElementById('win-news').textContent") != \
            told[0][:-len(" I win")]:
        fail("after a reload the win message lost the winning move's words")
    # A click on the board beside the message leaves the focus on it, and Enter closes it.
    wait_for("the message to have the focus", lambda: active(driver) == "win")
    mouse(driver, "mousePressed", 10, 280, "left", 1)
    mouse(driver, "mouseReleased", 10, 280, "left", 0)
    if active(driver) != "win":
        fail(f"a click on the board moved the focus from the message to {active(driver)!r}")
    for kind, text in (("keyDown", "\r"), ("keyUp", "")):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13,
            "text": text})
    wait_for("Enter to close the win message", lambda: not driver.execute_script(
        "return document.getElementById('win').open"))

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
            or about[5:] != ["_blank", "noopener", "about-dialog"] or about[3] not in about[4]:
        fail(f"the About dialog shows {about}")
    # A screen reader reads it whole as it opens: the first label, then the version and the
    # home page in the desktop's sentence, then the link.
    said = driver.execute_script(
        "return document.querySelector('#about-dialog [data-text=\"about-told\"]').textContent")
    if said != f"Version {os.environ['VELTOR_VERSION']}. Home page: {about[3]}.":
        fail(f"the About dialog tells {said!r}")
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


def press_key(driver, value, code, modifiers=0):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": value, "code": value if len(value) > 1 else "Key" + value.upper(),
            "windowsVirtualKeyCode": code, "modifiers": modifiers})


def touch(driver, points, hold=0.0):
    first = [page_point(driver, *points[0])]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": first})
    for x, y in points[1:]:
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchMove", "touchPoints": [page_point(driver, x, y)]})
    time.sleep(hold)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def active(driver):
    return driver.execute_script("return document.activeElement.id || document.activeElement.className")


def humans(driver):
    return [n for n, o in enumerate(owners(driver), 1) if o == 2]


# At every device pixel ratio a phone or a zoomed screen has, the board appears whole, at a
# whole number of device pixels per board pixel that fits, shown one to one.
def check_ratios(origin, fresh):
    for ratio in (1, 1.5, 2, 2.625, 3, 4):
        with opened_browser(ratio) as driver:
            open_page(driver, origin + "/")
            k = page_scale(driver)
            same(canvas_pixels(driver), scaled(fresh, k), f"the fresh board at ratio {ratio}")
            check_one_to_one(driver, f"ratio {ratio}")
            play(driver, "p 150 90 left")
            if humans(driver) != [12]:
                fail(f"ratio {ratio}: a press at (150, 90) played {humans(driver)}")
            if console_errors(driver):
                fail(f"ratio {ratio}: the console says {console_errors(driver)}")
            print(f"ratio {ratio}: {k} device pixels per board pixel, plays")


# Zoom or another screen: the board is drawn again at the new ratio, the game kept.
def check_ratio_change(origin, reference):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        before = page_scale(driver)
        play(driver, "m 150 90; p 150 90 left")
        # A window a little larger, with room for no larger scale: the board stays as drawn.
        board = canvas_pixels(driver)
        driver.set_window_size(640, 640)
        wait_for("the resize", lambda: driver.execute_script("return window.innerWidth") > 600)
        time.sleep(0.2)
        if page_scale(driver) != before:
            fail("a slightly larger window changed the scale")
        same(canvas_pixels(driver), board, "after the window was resized")
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 0, "height": 0, "deviceScaleFactor": 3, "mobile": False})
        wait_for("the board at the new ratio", lambda: page_scale(driver) != before)
        k = page_scale(driver)
        expected = Image.open(os.path.join(reference, "repainted.png")).convert("RGB")
        same(canvas_pixels(driver), scaled(expected, k), "after the ratio changed")
        check_one_to_one(driver, "after the ratio changed")
        if humans(driver) != [12]:
            fail("the game was lost when the ratio changed")
        print(f"ratio 1 to 3: drawn again at {k} device pixels per board pixel, game kept")


# A phone 360 CSS pixels wide at ratio 2.625: the page's padding yields to a board of 3
# device pixels per board pixel (343 CSS pixels), where with it only 2 would fit.
def check_padding_yields(origin):
    with opened_browser(1) as driver:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 640, "deviceScaleFactor": 2.625, "mobile": True})
        open_page(driver, origin + "/")
        if page_scale(driver) != 3:
            fail(f"on a 360 x 640 phone at ratio 2.625 the scale is {page_scale(driver)}, not 3")
        check_one_to_one(driver, "the phone")
        print("a 360 x 640 phone at ratio 2.625: the padding yields to scale 3")


# The manifest's icons and the touch icon: each loads, at the size it is given as.
def check_icons(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        seen = driver.execute_async_script("""
            var done = arguments[arguments.length - 1];
            var touch = document.querySelector('link[rel="apple-touch-icon"]');
            fetch('veltor.webmanifest').then(function (r) { return r.json(); }).then(function (m) {
              var icons = m.icons.filter(function (i) { return i.type === 'image/png'; });
              icons.push({ src: touch.getAttribute('href'), sizes: '180x180', purpose: 'touch' });
              return Promise.all(icons.map(function (i) {
                return fetch(i.src).then(function (r) { return r.blob(); })
                  .then(createImageBitmap).then(function (b) {
                    return [i.src, i.sizes, b.width + 'x' + b.height, i.purpose || 'any'];
                  });
              }));
            }).then(done, function (e) { done(String(e)); });""")
        if not isinstance(seen, list) or any(icon[1] != icon[2] for icon in seen) or \
                sorted(icon[3] for icon in seen) != ["any", "any", "maskable", "touch"]:
            fail(f"the icons are not as the manifest and the page name them: {seen}")
        print("icons: 192 and 512 pixels, a maskable one and the touch icon, each its size")
    # A round mask, the smallest a launcher may cut, leaves the maskable icon's design whole:
    # all of it lies within 40 % of the icon's size from its centre.
    with urllib.request.urlopen(origin + "/veltor-maskable.png") as answer:
        icon = Image.open(io.BytesIO(answer.read())).convert("RGB")
    size, teal = icon.width, (0, 128, 128)
    outside = [(x, y) for y in range(size) for x in range(size)
               if sum(abs(a - b) for a, b in zip(icon.getpixel((x, y)), teal)) > 30 and
               math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > 0.4 * size]
    if outside:
        fail(f"{len(outside)} pixels of the maskable icon's design lie outside its safe circle, "
             f"such as {outside[0]}")
    print("the maskable icon's design inside its safe circle")


# A view smaller than the window: every edge of the window can be reached, the menu bar too.
def check_small_view(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        driver.set_window_size(800, 300)
        wait_for("the small view", lambda: driver.execute_script("return window.innerHeight") < 320)
        reach = driver.execute_script(
            "var w = document.querySelector('.window').getBoundingClientRect();"
            "var s = document.scrollingElement;"
            "return [w.top + s.scrollTop, w.left + s.scrollLeft, w.bottom + s.scrollTop,"
            " s.scrollHeight];")
        if reach[0] < 0 or reach[1] < 0 or reach[2] > reach[3]:
            fail(f"in an 800 x 300 view the window is out of reach: {reach}")
        print("a view smaller than the window: every edge of it can be scrolled to")


def check_inputs(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        touch(driver, [(150, 90), (150, 100)])  # slides, but stays on position 12
        if humans(driver) != [12]:
            fail(f"a tap on 12 played {humans(driver)}")
        touch(driver, [(210, 90), (150, 150)])  # slides from 13 to 21
        touch(driver, [(90, 150)], hold=0.8)    # a long press on 20
        if humans(driver) != [12]:
            fail(f"a slide or a long press played: {humans(driver)}")
        # Two fingers on one position, lifted one after the other in either order: no tap.
        for lifted_first in (1, 0):
            both = [dict(page_point(driver, 150, 150), id=0), dict(page_point(driver, 152, 150), id=1)]
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                                "touchPoints": both[:1]})
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart",
                                                                "touchPoints": both})
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchEnd", "touchPoints": [both[1 - lifted_first]]})
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd",
                                                                "touchPoints": []})
        if humans(driver) != [12]:
            fail(f"two fingers played: {humans(driver)}")
        touch(driver, [(210, 90)])
        if humans(driver) != [12, 13]:
            fail(f"after two fingers a tap did not play: {humans(driver)}")
        print("touch: a tap plays on release; a slide off, a long press or two fingers play "
              "nothing")

        # No focus ring for the focus the page gives at load, nor for a pointer.
        def ring():
            return driver.execute_script(
                "return getComputedStyle(document.getElementById('board')).outlineStyle")
        if ring() != "none":
            fail(f"the board shows a focus ring at load: {ring()}")
        # A click on the grey page around the window keeps the focus on the board.
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mousePressed", "x": 3, "y": 3, "button": "left", "buttons": 1,
            "clickCount": 1})
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseReleased", "x": 3, "y": 3, "button": "left", "buttons": 0,
            "clickCount": 1})
        if active(driver) != "board":
            fail(f"a click on the page's margin moved the focus to {active(driver)!r}")
        # A click below the board keeps the keys on the board.
        left, top = board_origin(driver)
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mousePressed", "x": left + 150, "y": top + 304, "button": "left",
            "buttons": 1, "clickCount": 1})
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseReleased", "x": left + 150, "y": top + 304, "button": "left",
            "buttons": 0, "clickCount": 1})
        if active(driver) != "board":
            fail(f"a click below the board moved the focus to {active(driver)!r}")
        key(driver, "right")
        if not driver.execute_script("return _veltor_cursor_shown()"):
            fail("an arrow key after a click below the board did not reach it")
        if ring() == "none":
            fail("the board shows no focus ring while the keyboard is used")

        # The menu bar from the keyboard.
        press_key(driver, "f", 70, modifiers=1)
        if active(driver) != "new-game":
            fail(f"Alt+F gave the focus to {active(driver)!r}")
        press_key(driver, "ArrowRight", 39)
        if active(driver) != "about":
            fail(f"Right from File gave the focus to {active(driver)!r}")
        press_key(driver, "Escape", 27)
        expanded = driver.execute_script(
            "return document.querySelectorAll('.title[aria-expanded=\"true\"]').length")
        if expanded or active(driver) != "board":
            fail(f"Escape left {expanded} menus open and the focus on {active(driver)!r}")
        # Alt and the key in the place of H, on a layout where it gives another letter.
        for kind in ("rawKeyDown", "keyUp"):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "р", "code": "KeyH", "windowsVirtualKeyCode": 72,
                "modifiers": 1})
        if active(driver) != "about":
            fail(f"Alt and the H key of another layout gave the focus to {active(driver)!r}")
        press_key(driver, "Escape", 27)
        press_key(driver, "h", 72, modifiers=1)
        press_key(driver, "Tab", 9)
        if driver.execute_script(
                "return document.querySelectorAll('.items:not([hidden])').length"):
            fail("Tab left a menu open")
        print("menus: Alt+F, Alt+H, the arrows, Escape and Tab as in a menu bar")

        # About: Escape never closes it.
        driver.execute_script("document.querySelectorAll('.menu .title')[1].click();"
                              "document.getElementById('about').click();")
        for _ in range(3):
            press_key(driver, "Escape", 27)
            time.sleep(0.1)
        if not driver.execute_script("return document.getElementById('about-dialog').open"):
            fail("Escape closed the About dialog")
        # The dialog itself has the focus as it opens; Tab reaches the link, then Ok.
        press_key(driver, "Tab", 9)
        if driver.execute_script("return document.activeElement.tagName") != "A":
            fail(f"Tab in About gave the focus to {active(driver)!r}, not the link")
        press_key(driver, "Tab", 9)
        if active(driver) != "about-ok":
            fail(f"a second Tab in About gave the focus to {active(driver)!r}, not Ok")
        driver.execute_script("document.getElementById('about-ok').click()")
        print("About: Escape three times leaves it open; Tab reaches the link, then Ok")


# The mark's bars over `board` (the canvas's pixels) at `k` device pixels per board pixel:
# the picture the screen shows with the cursor at position n.
def with_mark(board, n, k):
    shown = board.copy()
    x, y = 30 * ((2 * (n - 1)) % 9 + 1), 30 * ((2 * (n - 1)) // 9 + 1)
    left, top, right, bottom = x - 8, y - 8, x + 9, y + 9
    for x1, y1, x2, y2 in ((left, top, right, top + 2), (left, bottom - 2, right, bottom),
                           (left, top, left + 2, bottom), (right - 2, top, right, bottom)):
        shown.paste((255, 255, 255), (x1 * k, y1 * k, x2 * k, y2 * k))
    return shown


# What the board's description says last, while the cursor shows.
def cursor(driver):
    said = driver.execute_script(
        "return _veltor_cursor_shown() ? document.getElementById('board-cell').textContent"
        " : null")
    return said.strip() if said is not None else None


# Keys: the mark shows over the board, where the cursor stands, in whole device pixels, and
# never in the board's own pixels; a held arrow steps on, a held play key plays once, and a
# key held since before the board had the focus does nothing there.
def check_keys(origin):
    for ratio in (1, 2):
        with opened_browser(ratio) as driver:
            open_page(driver, origin + "/")
            k = page_scale(driver)
            key(driver, "right")
            if (255, 255, 255) in canvas_pixels(driver).getdata():
                fail(f"ratio {ratio}: the mark was drawn into the board's own pixels")
            same(board_shot(driver), with_mark(canvas_pixels(driver), 21, k),
                 f"ratio {ratio}: the mark on 21")
            play(driver, "k right; k enter")
            same(board_shot(driver), with_mark(canvas_pixels(driver), 22, k),
                 f"ratio {ratio}: the mark after a play on 22")
            driver.execute_script("document.querySelector('.menu .title').focus()")
            if driver.execute_script("return getComputedStyle("
                                     "document.getElementById('mark')).display") != "none":
                fail(f"ratio {ratio}: the mark shows while the board has no focus")
            print(f"ratio {ratio}: the mark over the board at scale {k}, with the focus only")
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        held_key(driver, "enter", 3)
        if humans(driver) or not cursor(driver).startswith("Column 5, row 5"):
            fail(f"Enter held as the first key played {humans(driver)} or moved the cursor")
        held_key(driver, "right", 3)
        if cursor(driver) != "No free position to the right.":
            fail(f"a held Right did not take the cursor to the row's end: {cursor(driver)!r}")
        key(driver, "left")
        held_key(driver, "enter", 4)
        if humans(driver) != [22]:
            fail(f"a held Enter played {humans(driver)}, not 22 once")
        # Enter on File > New Game, held: its repeats reach the board, which now has the focus.
        driver.execute_script("document.querySelector('.menu .title').click()")
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyDown", "key": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"})
        wait_for("the board to have the focus after New Game", lambda: active(driver) == "board")
        if humans(driver):
            fail(f"Enter on New Game played {humans(driver)}")
        shown = driver.execute_script("return _veltor_cursor_shown()")
        for _ in range(3):
            key_event(driver, "enter", "rawKeyDown", repeat=True)
        key_event(driver, "enter", "keyUp")
        if humans(driver) or driver.execute_script("return _veltor_cursor_shown()") != shown:
            fail("the repeats of Enter pressed on New Game acted on the board")
        print("held keys: arrows step on, Enter plays once, a key held since the menu does nothing")


def stored(driver):
    return driver.execute_script("return sessionStorage.getItem('veltor-game')")


# The stored game is one line of one length, whatever has been played; a line the game does
# not take, and a save that failed, give a fresh game on a reload.
def check_storage(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        play(driver, "m 150 90")
        first = stored(driver)
        play(driver, "p 150 90 left; p 120 120 left; n; k right; k right")
        if first is None or stored(driver) is None or len(stored(driver)) != len(first):
            fail(f"the stored game changed its length: {first!r}, then {stored(driver)!r}")
        good = stored(driver)
        valid_owners = good.split()[2]
        bad = ["", "nonsense", good + " ", good[:-1], good.replace("veltor 1", "veltor 9"),
               good.replace(valid_owners, "2" + valid_owners[1:]),
               good.replace(valid_owners, valid_owners[:11] + "2" + valid_owners[12:]),
               good.replace(valid_owners, valid_owners[:11] + "3" + valid_owners[12:]),
               good.rsplit(" ", 3)[0] + " +0150 +0150 1", "x" * 100000]
        for line in bad:
            driver.execute_script("sessionStorage.setItem('veltor-game', arguments[0])", line)
            driver.refresh()
            wait_for("the board", lambda: driver.execute_script(
                "return document.body && document.body.dataset.ready"))
            if humans(driver) or driver.execute_script("return _veltor_cursor_shown()"):
                fail(f"the stored line {line[:60]!r} was taken: {humans(driver)}")
        driver.execute_script("sessionStorage.setItem('veltor-game', arguments[0])", good)
        driver.refresh()
        wait_for("the board", lambda: driver.execute_script("return document.body.dataset.ready"))
        if not driver.execute_script("return _veltor_cursor_shown()"):
            fail("a good stored line was refused")
        # A full storage: the move is not kept, and neither is the game before it.
        play(driver, "p 150 90 left")
        driver.execute_script("Storage.prototype.setItem = function () {"
                              " throw new DOMException('full', 'QuotaExceededError'); };")
        play(driver, "p 30 150 left")
        if humans(driver) != [12, 19] or stored(driver) is not None:
            fail("a failed save left an older game stored")
        driver.refresh()
        wait_for("the board", lambda: driver.execute_script("return document.body.dataset.ready"))
        if humans(driver):
            fail(f"after a failed save a reload gave {humans(driver)}, not a fresh game")
        print("storage: one line of one length; bad lines and failed saves give a fresh game")


# A reload, and a step away and back, give the same game; a fresh visit a fresh one.
def check_reload(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        play(driver, "m 150 90; p 150 90 left; m 210 90; k left")
        # A restored game is drawn whole, as a new scale draws it.
        driver.execute_script("_veltor_rescale(Number(document.body.dataset.scale));"
                              "VeltorPage.board.show(_veltor_shown());")
        board, tables, words = canvas_pixels(driver), owners(driver), cursor(driver)
        driver.refresh()
        wait_for("the board", lambda: driver.execute_script("return document.body.dataset.ready"))
        same(canvas_pixels(driver), board, "after a reload")
        if owners(driver) != tables or cursor(driver) != words or words is None:
            fail(f"a reload changed the tables or the cursor: {cursor(driver)!r}, not {words!r}")
        driver.get("about:blank")
        driver.back()
        wait_for("the board", lambda: driver.execute_script(
            "return document.body && document.body.dataset.ready"))
        same(canvas_pixels(driver), board, "after back")
        if owners(driver) != tables:
            fail("back changed the tables")
        open_page(driver, origin + "/")
        if humans(driver):
            fail("a fresh visit did not start a fresh game")
        print("reload and back keep the game; a fresh visit starts a new one")

        # Offline, after the visit: the page comes from its service worker and plays.
        controlled(driver)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1,
            "uploadThroughput": -1})
        driver.refresh()
        wait_for("the board offline", lambda: driver.execute_script(
            "return document.body && document.body.dataset.ready"))
        play(driver, "p 150 90 left")
        if humans(driver) != [12]:
            fail("offline, the page does not play")
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1,
            "uploadThroughput": -1})
        print("offline after one visit: loads and plays")


# A new version served replaces every kept file at once.
def check_update(site):
    with tempfile.TemporaryDirectory() as copy, tempfile.TemporaryDirectory() as profile:
        here = os.path.join(copy, "site")
        shutil.copytree(site, here)
        server = start_server(here)
        origin = f"http://127.0.0.1:{server.server_address[1]}"
        driver = browser(1, profile)
        try:
            open_page(driver, origin + "/")
            controlled(driver)
            first = driver.execute_script("return caches.keys()")
            with open(os.path.join(here, "veltor.css"), "a") as css:
                css.write("\nbody { background: rgb(1, 2, 3); }\n")
            for suffix in (".br", ".gz"):
                os.remove(os.path.join(here, "veltor.css" + suffix))
            subprocess.run(["cmake", f"-DSITE={here}", f"-DSOURCE={WEB}/veltor-sw.js.in",
                            "-DBROTLI=brotli", "-DGZIP=gzip", "-P", f"{WEB}/finish_site.cmake"],
                           check=True, stdout=subprocess.DEVNULL)
            driver.refresh()
            wait_for("the new version's cache", lambda: driver.execute_script(
                "return caches.keys()") not in ([], first) and len(driver.execute_script(
                    "return caches.keys()")) == 1)
            wait_for("the page to say a new version is ready", lambda: driver.execute_script(
                "return !document.getElementById('update').hidden"))
            driver.refresh()
            wait_for("the board", lambda: driver.execute_script(
                "return document.body && document.body.dataset.ready"))
            colour = driver.execute_script("return getComputedStyle(document.body).backgroundColor")
            if colour != "rgb(1, 2, 3)":
                fail(f"after the update the page still has the old style ({colour})")
            print("a new version replaces the kept files")
        finally:
            driver.quit()
            server.shutdown()


# The page's server, counting the bytes it sends; while `cut` is set it closes every
# connection unanswered, as a network that is gone (a connection kept alive included).
class CountingHandler(serve.Handler):
    sent = 0
    cut = False

    def answer(self, body):
        if CountingHandler.cut:
            self.close_connection = True
            return
        super().answer(body)

    def setup(self):
        super().setup()
        write = self.wfile.write

        def counted(data):
            CountingHandler.sent += len(data)
            return write(data)
        self.wfile.write = counted


# Cuts the worker's kept copy of `name` to its first 1,000 bytes.
def break_kept(driver, name):
    driver.set_script_timeout(30)
    driver.execute_async_script("""
        var name = arguments[0], done = arguments[arguments.length - 1];
        caches.keys().then(function (names) {
          return caches.open(names[0]);
        }).then(function (cache) {
          return cache.match(name).then(function (kept) {
            return kept.arrayBuffer();
          }).then(function (bytes) {
            return cache.put(name, new Response(bytes.slice(0, 1000)));
          });
        }).then(function () { done(); });""", name)


# A first visit costs the page's own bytes about once: the worker keeps what the page has just
# fetched. A kept file broken in the cache is fetched anew and the page plays; broken while
# the network is gone, the page says it needs the network, instead of staying blank.
def check_first_visit(site):
    server = start_server(site, handler=CountingHandler)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        with opened_browser(1) as driver:
            CountingHandler.sent = 0
            open_page(driver, origin + "/")
            controlled(driver)
            own = int(open(site + ".size").read()) + os.path.getsize(
                os.path.join(site, "veltor-sw.js.br"))
            if CountingHandler.sent > 1.1 * own:
                fail(f"a first visit cost {CountingHandler.sent} bytes, the page's own are {own}")
            print(f"a first visit: {CountingHandler.sent} bytes sent, the page's own {own}")
            for name in ("veltor.js", "veltor.wasm", "./"):
                break_kept(driver, name)
                driver.refresh()
                wait_for(f"the board with {name} broken in the cache", lambda: driver.execute_script(
                    "return document.body && (document.body.dataset.ready ||"
                    " document.body.dataset.failed)"))
                if driver.execute_script("return document.body.dataset.failed"):
                    fail(f"with {name} broken in the cache the page gave up")
            print("a kept file broken in the cache: fetched anew, the page plays")
            break_kept(driver, "veltor.js")
            CountingHandler.cut = True
            driver.refresh()
            words = driver.execute_script("return document.body.innerText")
            if "needs the network" not in words:
                fail(f"offline with a broken kept file the page says {words!r}")
            print("offline with a broken kept file: the page says it needs the network")
    finally:
        CountingHandler.cut = False
        server.shutdown()


# The page served with a policy of its host's beside its own.
class PolicyHandler(serve.Handler):
    policy = ""

    def end_headers(self):
        self.send_header("Content-Security-Policy", PolicyHandler.policy)
        super().end_headers()


# Where its host requires Trusted Types for scripts the page still keeps its files for
# offline; where no policy of its own may be made it plays and says it will not load offline.
def check_trusted_types(site):
    server = start_server(site, handler=PolicyHandler)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for policy, offline in (("require-trusted-types-for 'script'", True),
                                ("require-trusted-types-for 'script'; trusted-types 'none'",
                                 False)):
            PolicyHandler.policy = policy
            with opened_browser(1) as driver:
                open_page(driver, origin + "/")
                if offline:
                    controlled(driver)
                else:
                    wait_for("the note that the page will not load offline",
                             lambda: driver.execute_script(
                                 "return !document.getElementById('no-offline').hidden"))
                play(driver, "p 150 90 left")
                if humans(driver) != [12]:
                    fail(f"under {policy!r} the page does not play")
                print(f"under {policy!r}: plays, and "
                      f"{'keeps its files' if offline else 'says it will not load offline'}")
    finally:
        server.shutdown()


# With a minimum font size of 20 pixels the menu bar keeps its titles and items on one line
# each, and the About dialog's texts do not run into each other.
def check_large_font(origin):
    with opened_browser(1, minimum_font=20) as driver:
        open_page(driver, origin + "/")
        driver.execute_script("document.querySelector('.menu .title').click()")
        lines = driver.execute_script(
            "var b = document.getElementById('new-game'), s = getComputedStyle(b);"
            "var bar = document.querySelector('.menubar');"
            "return [b.getBoundingClientRect().height / parseFloat(s.fontSize),"
            " bar.scrollWidth - bar.clientWidth, parseFloat(s.fontSize)];")
        if lines[2] < 20 or lines[0] > 2.5 or lines[1] > 0:
            fail(f"with a 20 px minimum font the menus are cut or wrapped: {lines}")
        driver.execute_script("document.body.click();"
                              "document.querySelectorAll('.menu .title')[1].click();"
                              "document.getElementById('about').click();")
        overlaps = driver.execute_script(
            "var r = ['label1', 'label2', 'label4'].map(function (id) {"
            " return document.getElementById(id).getBoundingClientRect(); });"
            "var n = 0; for (var i = 0; i < 3; ++i) for (var j = i + 1; j < 3; ++j)"
            " if (r[i].bottom > r[j].top && r[j].bottom > r[i].top &&"
            "     r[i].right > r[j].left && r[j].right > r[i].left) ++n; return n;")
        if overlaps:
            fail("with a 20 px minimum font the About texts run into each other")
        print("a 20 px minimum font: menus on one line each, About's texts apart")
    # A 24 px minimum font on a phone 360 CSS pixels wide: all of About's text in view.
    with opened_browser(1, minimum_font=24) as driver:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True})
        open_page(driver, origin + "/")
        driver.execute_script("document.querySelectorAll('.menu .title')[1].click();"
                              "document.getElementById('about').click();")
        cut = driver.execute_script(
            "var d = document.getElementById('about-dialog').getBoundingClientRect();"
            "return ['label1', 'label2', 'label4'].filter(function (id) {"
            " var e = document.getElementById(id), r = e.getBoundingClientRect();"
            " return r.left < d.left || r.right > d.right || r.right > window.innerWidth ||"
            "  e.scrollWidth > e.clientWidth + 1; });")
        if cut:
            fail(f"with a 24 px minimum font on a 360 px phone About's {cut} are cut")
        print("a 24 px minimum font on a 360 px phone: About's text whole")


# On a touch screen every control is at least 44 CSS pixels high.
def check_coarse_pointer(origin):
    with opened_browser(1) as driver:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
        open_page(driver, origin + "/")
        driver.execute_script("document.querySelector('.menu .title').click()")
        low = driver.execute_script(
            "return Array.prototype.map.call(document.querySelectorAll("
            "'.menubar button, .items:not([hidden]) button, #win-ok, #about-ok'),"
            " function (b) { return [b.id || b.textContent, b.getBoundingClientRect().height]; })"
            ".filter(function (e) { return e[1] > 0 && e[1] < 44; });")
        if low:
            fail(f"on a touch screen these controls are under 44 CSS pixels: {low}")
        print("touch screen: every control at least 44 CSS pixels high")


# The exports, called from the console with nonsense, change nothing and raise no trap; after
# a start that failed nothing plays.
def check_exports(origin):
    with opened_browser(1) as driver:
        open_page(driver, origin + "/")
        play(driver, "m 150 90; p 150 90 left; k up")
        before = owners(driver)
        # An answer that played nothing and drew nothing gives 0 twice; a key not taken gives
        # its outcome, -1, as 0.
        answer = """
            function answer(at) {
              var a = new Int32Array(HEAPU8.buffer, at, 12);
              return [a[0] < 0 ? a[0] + 1 : a[0], a[3] * a[4]];
            }"""
        result = driver.execute_script(answer + """
            var numbers = [NaN, Infinity, -Infinity, -1, -1e20, 1e20, 100000, 0.5, 2147483648];
            var places = [NaN, Infinity, -Infinity, -1e20, 1e20, 2147483648 * 4];
            var out = [];
            _veltor_shown();
            VeltorPage.writeText("ArrowLeft");
            numbers.forEach(function (v) {
              out.push(_veltor_owner(v), _veltor_rescale(v));
              out = out.concat(answer(_veltor_key_down(v, 0, 0, 0, 0, 0)),
                               answer(_veltor_key_down(0, v, v, v, v, v)));
            });
            places.forEach(function (v) {
              out = out.concat(answer(_veltor_move(v, 90)), answer(_veltor_move(150, v)),
                               [_veltor_position_at(v, v)], answer(_veltor_press(v, 90, 0)),
                               answer(_veltor_press(150, v, 0)), answer(_veltor_tap(v, v)),
                               answer(_veltor_press(150, 90, v)));
            });
            return out;""")
        if any(result):
            fail(f"an export answered nonsense with something: {result}")
        if owners(driver) != before:
            fail("an export called with nonsense changed the tables")
        failed = driver.execute_script(answer + """
            var out = [_veltor_start(NaN), _veltor_start(1e6), _veltor_start(-2)];
            VeltorPage.writeText("Enter");
            out = out.concat(answer(_veltor_press(150, 90, 0)), answer(_veltor_tap(150, 90)),
                             answer(_veltor_key_down(0, 0, 0, 0, 0, 0)), [_veltor_owner(12)],
                             [new Int32Array(HEAPU8.buffer, _veltor_shown(), 12)[6]],
                             answer(_veltor_restore()));
            return out;""")
        if any(failed):
            fail(f"after a failed start something played: {failed}")
        if console_errors(driver):
            fail(f"the exports trapped: {console_errors(driver)}")
        print("the exports ignore NaN, infinities, negative and huge numbers; after a failed "
              "start nothing plays")


# The page opened at `address` gives up and says `words` in its message.
def expect_trouble(driver, address, words, what):
    driver.get(address)
    wait_for("the message", lambda: driver.execute_script("return document.body.dataset.failed"))
    said = driver.find_element("id", "trouble").text
    if words not in said:
        fail(f"{what} the page says {said!r}")


# Without JavaScript, without WebAssembly, over file:// and from a sub-path.
def check_trouble(origin, site):
    with opened_browser(1) as driver:
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        driver.get(origin + "/")
        said = driver.find_element("tag name", "body").text
        if "needs JavaScript" not in said:
            fail(f"without JavaScript the page says {said!r}")
        if driver.find_element("css selector", ".window").is_displayed():
            fail("without JavaScript the game's dead window shows under the message")
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "delete window.WebAssembly;"})
        expect_trouble(driver, origin + "/?no-wasm", "needs WebAssembly", "without WebAssembly")
        print("without JavaScript or WebAssembly the page says so")
    with opened_browser(1) as driver:
        expect_trouble(driver, "file://" + os.path.abspath(site) + "/index.html", "serve",
                       "over file://")
        print("over file:// the page says to serve it")
    server = start_server(site, "/games/veltor/")
    try:
        with opened_browser(1) as driver:
            open_page(driver, f"http://127.0.0.1:{server.server_address[1]}/games/veltor/")
            play(driver, "p 150 90 left")
            if humans(driver) != [12]:
                fail("from a sub-path the page does not play")
            print("from a sub-path: loads and plays")
    finally:
        server.shutdown()


def main():
    site, reference, sequence_file = sys.argv[1:4]
    if not os.path.exists(os.path.join(site, "index.html")):
        fail(f"no web edition in {site}: build it with the web preset first")
    server = start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for ratio in (1, 2):
            with opened_browser(ratio) as driver:
                open_page(driver, origin + "/")
                if driver.title != "Veltor":
                    fail(f"the page's title is {driver.title!r}")
                fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
                if ratio == 2:
                    fresh = fresh.resize((600, 600), Image.NEAREST)
                same(board_shot(driver), fresh, f"the fresh board at ratio {ratio}")
                if ratio == 1:
                    for name, events in sequences(sequence_file):
                        if "r" in [e.split()[0] for e in events.split(";") if e.strip()]:
                            continue
                        open_page(driver, origin + "/")
                        heard = play(driver, events)
                        expected = Image.open(os.path.join(reference, name + ".png"))
                        same(canvas_pixels(driver), expected.convert("RGB"), name)
                        tables = open(os.path.join(reference, name + ".txt")).read().split()
                        if [str(o) for o in owners(driver)] != tables:
                            fail(f"{name}: the tables differ from the desktop's")
                        words = open(os.path.join(reference, name + ".words")).read().strip()
                        if "\n".join(heard) != words:
                            fail(f"{name}: a screen reader heard {heard!r} on the page, "
                                 f"{words.splitlines()!r} on the desktop")
                        print(f"{name}: the same board and tables as the desktop")
                    open_page(driver, origin + "/")
                    check_dialogs(driver)
                    print("win and About dialogs as they should be")
                check_requests_and_policy(driver, origin)
                print(f"ratio {ratio}: the fresh board as on the desktop, nothing from "
                      "elsewhere, no policy broken")
        fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
        check_ratios(origin, fresh)
        check_ratio_change(origin, reference)
        check_small_view(origin)
        check_padding_yields(origin)
        check_icons(origin)
        check_inputs(origin)
        check_keys(origin)
        check_storage(origin)
        check_reload(origin)
        check_update(site)
        check_first_visit(site)
        check_trusted_types(site)
        check_trouble(origin, site)
        check_large_font(origin)
        check_exports(origin)
        check_coarse_pointer(origin)
    finally:
        server.shutdown()
    print("web edition test passed")


if __name__ == "__main__":
    main()
