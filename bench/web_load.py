#!/usr/bin/python3
"""How fast the web edition opens: the time from navigation to the first board on screen, in
headless Chromium on the page's own local server (web/serve.py), over ROUNDS first visits,
then over an emulated slow 3G line (400 ms round trips, 400 kbit/s each way); and what a
first visit transfers, as the server sends it (brotli).    web_load.py SITE_DIR [ROUNDS]"""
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
        finally:
            driver.quit()
            server.shutdown()
    median = statistics.median(local)
    print(f"first board after navigation: median {median:.1f} ms over {rounds} loads "
          f"(range {min(local):.1f}-{max(local):.1f})   target <= 100 ms   "
          f"{'met' if median <= 100 else 'NOT MET'}")
    print(f"the same over slow 3G: median {statistics.median(slow):.0f} ms over {len(slow)} loads")
    print(f"transfer, brotli: {sent / 1000:.1f} kB for {', '.join(files)}   "
          f"target <= 60 kB   {'met' if sent <= 60000 else 'NOT MET'}")


if __name__ == "__main__":
    main()
