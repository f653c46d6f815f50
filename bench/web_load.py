#!/usr/bin/python3
"""How fast the web edition opens: the time from navigation to the first board on screen, in
headless Chromium on the page's own local server (web/serve.py), over ROUNDS first visits,
then over an emulated slow 3G line (400 ms round trips, 400 kbit/s each way); and what a
first visit transfers, as the server sends it (brotli); and that neither the stored game, a
reload nor an input costs more after 1,000 games than after one.
    web_load.py SITE_DIR [ROUNDS]"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402

SLOW_3G = {"offline": False, "latency": 400, "downloadThroughput": 50000,
           "uploadThroughput": 50000}


def first_boards(driver, origin, rounds, conditions=None):
    driver.execute_cdp_cmd("Network.enable", {})
    # Each load a first visit: nothing from the HTTP cache or the service worker.
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    if conditions:
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", conditions)
    times = []
    for _ in range(rounds + 1):
        browser.open_page(driver, origin + "/")
        # The board is on the screen at the first frame after the page drew it.
        times.append(driver.execute_async_script(
            "var done = arguments[0]; requestAnimationFrame(function () {"
            " done(Number(document.body.dataset.readyAt)); });"))
    return times[1:]  # the first load warms the browser up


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


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    files = ["index.html", "veltor.css", "veltor.js", "veltor.wasm", "veltor.svg"]
    sent = sum(os.path.getsize(os.path.join(site, f + ".br")) for f in files)
    server = browser.start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(1, profile)
        try:
            local = first_boards(driver, origin, rounds)
            slow = first_boards(driver, origin, max(3, rounds // 4), SLOW_3G)
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            one = after_games(driver, origin, 1)
            many = after_games(driver, origin, 1000)
        finally:
            driver.quit()
            server.shutdown()
    median = statistics.median(local)
    print(f"first board after navigation: median {median:.1f} ms over {rounds} loads "
          f"(range {min(local):.1f}-{max(local):.1f})   target <= 100 ms   "
          f"{'met' if median <= 100 else 'NOT MET'}")
    print(f"the same over slow 3G: median {statistics.median(slow):.0f} ms over {len(slow)} loads")
    print(f"after 1 and 1,000 games: stored {one[0]} and {many[0]} characters; reload "
          f"{one[1]:.1f} and {many[1]:.1f} ms (ratio {many[1] / one[1]:.2f}); 200 inputs "
          f"{one[2]:.1f} and {many[2]:.1f} ms (ratio {many[2] / one[2]:.2f})   target: the same "
          f"size, ratios near 1   {'met' if one[0] == many[0] else 'NOT MET'}")
    print(f"transfer, brotli: {sent / 1000:.1f} kB for {', '.join(files)}   "
          f"target <= 60 kB   {'met' if sent <= 60000 else 'NOT MET'}")


if __name__ == "__main__":
    main()
