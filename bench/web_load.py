#!/usr/bin/python3
"""How fast the web edition opens: the time from navigation to the first board on screen, in
headless Chromium on a local server, over ROUNDS fresh loads; and what it transfers,
compressed.    web_load.py SITE_DIR [ROUNDS]"""
import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import browser  # noqa: E402


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    files = ["index.html", "veltor.css", "veltor.js", "veltor.wasm", "veltor.svg"]
    compressed = sum(len(gzip.compress(open(os.path.join(site, f), "rb").read(), 9))
                     for f in files)
    server = browser.serve(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    times = []
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(1, profile)
        try:
            for _ in range(rounds + 1):
                driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
                browser.open_page(driver, origin + "/")
                # The board is on the screen at the first frame after the page drew it.
                times.append(driver.execute_async_script(
                    "var done = arguments[0]; requestAnimationFrame(function () {"
                    " done(Number(document.body.dataset.readyAt)); });"))
        finally:
            driver.quit()
            server.shutdown()
    times = times[1:]  # the first load warms the browser up
    median = statistics.median(times)
    print(f"first board after navigation: median {median:.1f} ms over {rounds} loads "
          f"(range {min(times):.1f}-{max(times):.1f})   target <= 100 ms   "
          f"{'met' if median <= 100 else 'NOT MET'}")
    print(f"transfer, gzip -9: {compressed / 1000:.1f} kB for {', '.join(files)}   "
          f"target <= 60 kB   {'met' if compressed <= 60000 else 'NOT MET'}")


if __name__ == "__main__":
    main()
