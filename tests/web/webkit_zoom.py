#!/usr/bin/python3
"""The web edition in WebKitGTK under page zoom, which WebKit leaves out of devicePixelRatio.

    webkit_zoom.py SITE_DIR REFERENCE_DIR

Run under an X server of the test's own (tests/x11/own_display.sh). Serves SITE_DIR with the page's own
server and opens it in a WebKitGTK view of the test's own (WebKit2 4.1 through PyGObject,
each row with nothing kept from another), at each zoom from 50 % to 300 % and at GDK_SCALE
1 and 2, private and with storage kept on disk as a browser keeps it: the canvas holds the desktop's fresh board (REFERENCE_DIR/fresh.png) spread by the
whole scale the page chose, shown one canvas pixel to one device pixel on whole device
pixels; in a window too small for it, the game window starts inside the page, where
scrolling reaches it; a click through the X server on position 12's crossing point plays it;
a zoom changed after the page opened draws the board again with the game kept; and the page
logs no error. The server is stopped and every view closed whatever happens.
"""
import base64
import contextlib
import io
import json
import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402
from PIL import Image  # noqa: E402

import browser  # noqa: E402  the Chromium test's helpers: fail, scaled, same, the server

# Errors the page logs or throws, kept where the test can read them.
CATCH_ERRORS = """
window.loggedErrors = [];
var logError = console.error;
console.error = function () {
  loggedErrors.push(Array.prototype.join.call(arguments, " "));
  logError.apply(console, arguments);
};
window.addEventListener("error", function (event) { loggedErrors.push(String(event.message)); });
"""

GEOMETRY = """
var board = document.getElementById("board"), frame = document.querySelector(".window");
var b = board.getBoundingClientRect(), f = frame.getBoundingClientRect();
var ready = document.body.dataset.ready === "true";
return {ready: ready, failed: !!document.body.dataset.failed,
        scale: Number(document.body.dataset.scale), width: board.width, css: b.width,
        left: b.left, top: b.top, frameLeft: f.left + scrollX, frameTop: f.top + scrollY,
        pixels: board.toDataURL("image/png"), errors: loggedErrors,
        owner12: ready ? _veltor_owner(12) : 0};
"""


class View:
    """A window holding one ephemeral web view, at the screen's top-left corner."""

    def __init__(self, width, height, zoom, profile=None):
        scripts = WebKit2.UserContentManager()
        scripts.add_script(WebKit2.UserScript(
            CATCH_ERRORS, WebKit2.UserContentInjectedFrames.TOP_FRAME,
            WebKit2.UserScriptInjectionTime.START, None, None))
        self.data = None
        if profile:
            # Storage kept on disk, as a browser keeps it: the page's first visit then loads
            # in another order than in a private view.
            self.data = WebKit2.WebsiteDataManager(
                base_data_directory=os.path.join(profile, "data"),
                base_cache_directory=os.path.join(profile, "cache"))
            context = WebKit2.WebContext.new_with_website_data_manager(self.data)
            self.view = WebKit2.WebView(web_context=context, user_content_manager=scripts)
        else:
            self.view = WebKit2.WebView(user_content_manager=scripts, is_ephemeral=True)
        self.view.set_zoom_level(zoom)
        self.window = Gtk.Window()
        self.window.set_decorated(False)
        self.window.set_default_size(width, height)
        self.window.move(0, 0)
        self.window.add(self.view)
        self.window.show_all()

    # A kept profile's stores are still being written after the page is done (the service
    # worker's registration and its cache): they are cleared, and so done with, before the
    # profile's folder goes.
    def close(self):
        if self.data is not None:
            cleared = {}
            self.data.clear(WebKit2.WebsiteDataTypes.ALL, 0, None,
                            lambda data, result: cleared.update(done=data.clear_finish(result)))
            until(lambda: "done" in cleared, 10, "the profile's stores to be cleared")
        self.window.destroy()
        spin(0.1)

    # The result of a script's function body, as JSON; None when it threw.
    def run(self, body):
        done = {}
        self.view.evaluate_javascript(
            "JSON.stringify((function () {" + body + "})())", -1, None, None, None,
            lambda view, result: done.update(value=finished(view, result)))
        until(lambda: "value" in done, 10, "a script's answer")
        return done["value"]

    def open(self, address):
        self.view.load_uri(address)
        return self.wait_for_page()

    def wait_for_page(self):
        seen = {}

        def ready():
            seen.update(self.run(GEOMETRY) or {})
            return seen.get("ready") or seen.get("failed")
        until(ready, 20, "the board")
        if seen["failed"]:
            browser.fail(f"the page gave up: {self.run('return document.body.innerText')}")
        return seen


# A view for the block, private or with a fresh profile on disk, closed however it ends.
@contextlib.contextmanager
def opened_view(width, height, zoom, kept=False):
    with tempfile.TemporaryDirectory() as profile:
        view = View(width, height, zoom, profile if kept else None)
        try:
            yield view
        finally:
            view.close()


def finished(view, result):
    try:
        return json.loads(view.evaluate_javascript_finish(result).to_string())
    except GLib.Error:
        return None


def spin(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def until(probe, seconds, what):
    for _ in range(int(seconds / 0.05)):
        if probe():
            return
        spin(0.05)
    browser.fail(f"timed out waiting for {what}")


def check_board(seen, ratio, fresh, what):
    k = seen["scale"]
    pixels = Image.open(io.BytesIO(base64.b64decode(seen["pixels"].split(",", 1)[1])))
    browser.same(pixels.convert("RGB"), browser.scaled(fresh, k), f"{what}: the board")
    fault = one_to_one_fault(seen, ratio)
    if fault:
        browser.fail(f"{what}: {fault}")
    return k


def one_to_one_fault(seen, ratio):
    return browser.one_to_one_fault(ratio, seen["width"], seen["css"], seen["left"], seen["top"])


# A click of the X server's pointer on board pixel (x, y); the view is at the screen's corner.
def click(seen, ratio, x, y):
    size = seen["css"]
    at = [round((seen["left"] + (x + 0.5) * size / 300) * ratio),
          round((seen["top"] + (y + 0.5) * size / 300) * ratio)]
    subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]), "click", "1"], check=True)


# A click on position 12's crossing point, which plays it.
def play_12(view, seen, ratio, what):
    click(seen, ratio, 150, 90)
    until(lambda: (view.run(GEOMETRY) or {}).get("owner12") == 2, 5, f"{what}: the click")


def main():
    site, reference = sys.argv[1:3]
    if "VELTOR_ZOOM_ROW" not in os.environ:
        # GTK reads its scale once, as it starts: one process for each.
        for scale in ("1", "2"):
            env = dict(os.environ, GDK_SCALE=scale, VELTOR_ZOOM_ROW="1")
            if subprocess.run([sys.executable, __file__, site, reference], env=env).returncode:
                sys.exit(1)
        print("WebKit zoom test passed")
        return
    scale = int(os.environ["GDK_SCALE"])
    fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
    server = browser.start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for kept, zoom in [(kept, zoom) for kept in (False, True)
                           for zoom in (0.5, 0.75, 1.25, 1.5, 2, 3)]:
            what = (f"WebKitGTK at zoom {zoom:.0%}, GDK_SCALE {scale}, "
                    f"{'storage on disk' if kept else 'private'}")
            with opened_view(700, 700, zoom, kept) as view:
                seen = view.open(origin + "/")
                ratio = zoom * scale
                k = check_board(seen, ratio, fresh, what)
                play_12(view, seen, ratio, what)
                if view.run("return loggedErrors"):
                    browser.fail(f"{what}: the page logged {view.run('return loggedErrors')}")
                print(f"{what}: {k} device pixels per board pixel, one to one; a click plays")

        what = f"WebKitGTK in a 320 x 240 window at zoom 300 %, GDK_SCALE {scale}"
        with opened_view(320, 240, 3) as view:
            seen = view.open(origin + "/")
            if seen["frameLeft"] < 0 or seen["frameTop"] < 0:
                browser.fail(f"{what}: the window starts at ({seen['frameLeft']}, "
                             f"{seen['frameTop']}), out of scrolling's reach")
            check_board(seen, 3 * scale, fresh, what)
            print(f"{what}: the game window starts inside the page, the board one to one")

        what = f"WebKitGTK zoomed from 100 % to 150 % after opening, GDK_SCALE {scale}"
        with opened_view(700, 700, 1) as view:
            play_12(view, view.open(origin + "/"), scale, what)
            # The pointer off the board, so that the zoom moves no hover preview.
            subprocess.run(["xdotool", "mousemove", "2", "2"], check=True)
            spin(0.3)
            before = view.run(GEOMETRY)
            view.view.set_zoom_level(1.5)
            ratio = 1.5 * scale

            until(lambda: one_to_one_fault(view.run(GEOMETRY), ratio) is None, 10,
                  f"{what}: the board shown one to one again")
            seen = view.run(GEOMETRY)
            if seen["owner12"] != 2:
                browser.fail(f"{what}: the game was lost")
            if seen["scale"] == before["scale"] and seen["pixels"] != before["pixels"]:
                browser.fail(f"{what}: the board changed at the same scale")
            print(f"{what}: shown one to one again at {seen['scale']} device pixels per board "
                  "pixel, the game kept")
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
