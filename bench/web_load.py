#!/usr/bin/python3
"""How fast the web edition opens: the time from navigation to the first board on screen, in
headless Chromium on the page's own local server (web/serve.py), over ROUNDS first visits,
taken in turn with those of a floor page (the same page whose script only fills the canvas,
bench/web_floor.js), and as many repeat visits; the same in WebKitGTK when DISPLAY names an
X server; the same in Firefox ESR when NODE_DIR holds the Firefox test's driver
(bench/web_load_firefox.mjs); then over an emulated slow 3G line (400 ms round trips, 400 kbit/s each way); and what a
first visit transfers, as the server sends it (brotli); that neither the stored game, a
reload nor an input costs more after 1,000 games than after one; and what the page holds
for the board on a large screen, after 300 resizes and on a phone.
    web_load.py SITE_DIR [ROUNDS [NODE_DIR]]"""
import os
import re
import json
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

SLOW_3G = {"offline": False, "latency": 400, "downloadThroughput": 50000,
           "uploadThroughput": 50000}


# The floor page in `floor`: the site's page and style sheet with its script replaced and
# nothing else to fetch.
def floor_site(site, floor):
    page = open(os.path.join(site, "index.html")).read()
    page = re.sub(r'<link rel="(preload|manifest|apple-touch-icon|icon)"[^>]*>\n', "", page)
    open(os.path.join(floor, "index.html"), "w").write(page)
    shutil.copy(os.path.join(site, "veltor.css"), floor)
    shutil.copy(os.path.join(os.path.dirname(__file__), "web_floor.js"),
                os.path.join(floor, "veltor.js"))


def first_boards(driver, origins, rounds, conditions=None, repeat=False):
    driver.execute_cdp_cmd("Network.enable", {})
    # Each load a first visit: nothing from the HTTP cache or the service worker; or, for a
    # repeat visit, both as a browser keeps them (the warm-up load fills them).
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not repeat})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": not repeat})
    if conditions:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", conditions)
    times = [[] for _ in origins]
    for _ in range(rounds + 1):
        for origin, kept in zip(origins, times):
            browser.open_page(driver, origin + "/")
            # The board is on the screen at the first frame after the page drew it.
            kept.append(driver.execute_async_script(
                "var done = arguments[0]; requestAnimationFrame(function () {"
                " done(Number(document.body.dataset.readyAt)); });"))
    return [kept[1:] for kept in times]  # the first loads warm the browser up


# The same in WebKitGTK (through PyGObject, on the X server of DISPLAY): a first visit in a
# private view of its own each time, and a repeat visit, a load of a view whose profile on
# disk a first load has filled. Gives the game's and the floor's times, each a list.
def webkit_boards(origins, rounds):
    sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
    import webkit_zoom  # noqa: E402  the WebKit test's view, which needs the X server

    # The floor page has none of the game's calls, so only the page's own flag is read.
    def ready_at(view):
        webkit_zoom.until(lambda: view.run(
            "return !!(document.body && document.body.dataset.ready)"), 20, "the board")
        return view.run("return Number(document.body.dataset.readyAt)")

    first = [[] for _ in origins]
    again = [[] for _ in origins]
    for _ in range(rounds + 1):
        for origin, kept in zip(origins, first):
            with webkit_zoom.opened_view(700, 700, 1) as view:
                view.view.load_uri(origin + "/")
                kept.append(ready_at(view))
    for origin, kept in zip(origins, again):
        with webkit_zoom.opened_view(700, 700, 1, kept=True) as view:
            view.view.load_uri(origin + "/")
            ready_at(view)
            for _ in range(rounds + 1):
                view.view.reload()
                webkit_zoom.spin(0.2)  # the old page's flag goes with it
                kept.append(ready_at(view))
    return [kept[1:] for kept in first], [kept[1:] for kept in again]


# The same in Firefox ESR, through the Firefox test's driver installed in `node` (the script is
# put beside its modules, where its import finds them). Gives the first and repeat visits'
# times, each a pair of lists, or None when the driver is not there.
def firefox_boards(origins, rounds, node):
    if not node or not os.path.isdir(os.path.join(node, "node_modules", "puppeteer-core")):
        return None
    script = os.path.join(node, "web_load_firefox.mjs")
    shutil.copy(os.path.join(os.path.dirname(__file__), "web_load_firefox.mjs"), script)
    run = subprocess.run(["node", script, *origins, str(rounds)], capture_output=True,
                         text=True, timeout=900, check=True)
    times = json.loads(run.stdout.splitlines()[-1])
    return times["first"], times["repeat"]


# Games played through the page's own handlers: the four moves down the left edge that let the
# computer win, then File > New Game, as synthetic events on the board and the menu item.
PLAY_GAMES = """
var board = document.getElementById('board'), box = board.getBoundingClientRect();
function at(x, y, type) {
  board.dispatchEvent(new PointerEvent(type, {bubbles: true, pointerType: 'mouse', button: 0,
      clientX: box.left + (x + 0.5) * box.width / 300, clientY: box.top + (y + 0.5) * box.height / 300}));
}
document.getElementById('win').showModal = function () {};
for (var g = 0; g < arguments[0]; ++g) {
  [[30, 90], [60, 120], [30, 150], [60, 240]].forEach(function (p) { at(p[0], p[1], 'pointerdown'); });
  document.getElementById('new-game').click();
}
"""

# Milliseconds for 200 pointer moves across the board, through the page's handler.
INPUT_COST = """
var board = document.getElementById('board'), box = board.getBoundingClientRect();
var start = performance.now();
for (var i = 0; i < 200; ++i) {
  board.dispatchEvent(new PointerEvent('pointermove', {bubbles: true, pointerType: 'mouse',
      clientX: box.left + 30 + (i % 8) * 30, clientY: box.top + 150}));
}
return performance.now() - start;
"""


def after_games(driver, origin, games):
    browser.open_page(driver, origin + "/")
    driver.execute_script(PLAY_GAMES, games)
    stored = len(driver.execute_script("return sessionStorage.getItem('veltor-game')") or "")
    cost = statistics.median(driver.execute_script(INPUT_COST) for _ in range(5))
    reloads = []
    for _ in range(5):
        driver.refresh()
        browser.wait_for("the board", lambda: driver.execute_script(
            "return document.body && document.body.dataset.ready"))
        reloads.append(float(driver.execute_script("return document.body.dataset.readyAt")))
    return stored, statistics.median(reloads), cost


# What the page holds for the board, in bytes: its WebAssembly memory and the pixels of its
# canvases (the shown board, the cursor's mark and the board as drawn, one pixel per board
# pixel); and the bytes of the board as shown, four per device pixel.
PAGE_MEMORY = """
var board = document.getElementById('board'), mark = document.getElementById('mark');
var drawn = _veltor_board_pixels() * _veltor_board_pixels() * 4;
return [HEAPU8.buffer.byteLength + board.width * board.height * 4 +
        mark.width * mark.height * 4 + drawn, board.width * board.height * 4];
"""


def screen(driver, width, height, ratio):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
    browser.wait_for("the new screen", lambda: driver.execute_script(
        "return window.innerWidth === arguments[0] && window.devicePixelRatio === arguments[1]",
        width, ratio))
    # The page fits itself on the resize event, before the frame after it.
    driver.execute_async_script("var done = arguments[0];"
                                "requestAnimationFrame(function () { setTimeout(done, 0); });")
    return driver.execute_script(PAGE_MEMORY)


def memory(driver, origin):
    browser.open_page(driver, origin + "/")
    large = screen(driver, 1920, 1080, 4)
    for n in range(300):
        screen(driver, 800 + 7 * (n % 50), 600 + 5 * (n % 40), 1 + n % 4)
    resized = screen(driver, 1920, 1080, 4)
    phone = screen(driver, 360, 640, 2.625)
    return large, resized, phone


# The game's first board against the floor page's, medians of loads taken in turn.
def ratio(what, game, floor):
    times = statistics.median(game), statistics.median(floor)
    print(f"{what}: first board {times[0]:.1f} ms against the floor's {times[1]:.1f} ms, "
          f"{times[0] / times[1]:.2f} x   target <= 1.3 x   "
          f"{'met' if times[0] <= 1.3 * times[1] else 'NOT MET'}")


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    node = sys.argv[3] if len(sys.argv) > 3 else None
    files = ["index.html", "veltor.css", "veltor.js", "veltor.wasm", "veltor.svg"]
    sent = sum(os.path.getsize(os.path.join(site, f + ".br")) for f in files)
    server = browser.start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as floor:
        floor_site(site, floor)
        floor_server = browser.start_server(floor)
        driver = browser.browser(1, profile)
        try:
            local, bare = first_boards(
                driver, [origin, f"http://127.0.0.1:{floor_server.server_address[1]}"], rounds)
            floor_origin = f"http://127.0.0.1:{floor_server.server_address[1]}"
            warm, warm_floor = first_boards(driver, [origin, floor_origin], rounds, repeat=True)
            slow, = first_boards(driver, [origin], max(3, rounds // 4), SLOW_3G)
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            one = after_games(driver, origin, 1)
            many = after_games(driver, origin, 1000)
            held = memory(driver, origin)
            webkit = webkit_boards([origin, floor_origin], rounds) if os.environ.get(
                "DISPLAY") else None
            firefox = firefox_boards([origin, floor_origin], rounds, node)
        finally:
            driver.quit()
            server.shutdown()
            floor_server.shutdown()
    median = statistics.median(local)
    print(f"first board after navigation: median {median:.1f} ms over {rounds} loads "
          f"(range {min(local):.1f}-{max(local):.1f})   target <= 100 ms   "
          f"{'met' if median <= 100 else 'NOT MET'}")
    print(f"the floor page's first board: median {statistics.median(bare):.1f} ms, taken in "
          f"turn; the game's is {median / statistics.median(bare):.2f} x   target <= 1.2 x   "
          f"{'met' if median <= 1.2 * statistics.median(bare) else 'NOT MET'}")
    ratio(f"Chromium, a repeat visit (cache and worker kept), {rounds} loads", warm, warm_floor)
    if firefox:
        (page, bare), (page_again, bare_again) = firefox
        ratio(f"Firefox, a first visit (a browser context each), {rounds} loads", page, bare)
        ratio(f"Firefox, a repeat visit (cache and worker kept), {rounds} loads", page_again,
              bare_again)
    if webkit:
        (page, bare), (page_again, bare_again) = webkit
        ratio(f"WebKitGTK, a first visit (a private view each), {rounds} loads", page, bare)
        ratio(f"WebKitGTK, a repeat visit (a profile on disk), {rounds} loads", page_again,
              bare_again)
    print(f"the same over slow 3G: median {statistics.median(slow):.0f} ms over {len(slow)} loads")
    print(f"after 1 and 1,000 games: stored {one[0]} and {many[0]} characters; reload "
          f"{one[1]:.1f} and {many[1]:.1f} ms (ratio {many[1] / one[1]:.2f}); 200 inputs "
          f"{one[2]:.1f} and {many[2]:.1f} ms (ratio {many[2] / one[2]:.2f})   target: the same "
          f"size, ratios near 1   {'met' if one[0] == many[0] else 'NOT MET'}")
    for what, (page, shown) in zip(["1920 x 1080 at ratio 4", "the same after 300 resizes",
                                    "then a 360 x 640 phone at ratio 2.625"], held):
        print(f"held for the board on {what}: {page / 1e6:.2f} MB for {shown / 1e6:.2f} MB "
              f"shown ({page / shown:.2f} x)   target <= 1.5 x   "
              f"{'met' if page <= 1.5 * shown else 'NOT MET'}")
    print(f"transfer, brotli: {sent / 1000:.1f} kB for {', '.join(files)}   "
          f"target <= 60 kB   {'met' if sent <= 60000 else 'NOT MET'}")


if __name__ == "__main__":
    main()
