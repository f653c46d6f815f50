#!/usr/bin/python3
"""The web edition in WebKitGTK, the engine of Safari and of every browser on an iPhone.

    webkit.py SITE_DIR REFERENCE_DIR

Run under an X server of the test's own (tests/x11/own_display.sh). Serves SITE_DIR with the page's own
server and, at each device scale WebKitGTK takes (GDK_SCALE 1 and 2), drives its MiniBrowser
through WebKitWebDriver: the canvas holds the desktop's fresh board (REFERENCE_DIR/fresh.png)
spread by the whole scale the page chose, shown one canvas pixel to one device pixel; a
press at position 12's crossing point plays it; an arrow key shows the cursor's mark over
the board; and the page reports no trouble. The server and the browsers are stopped
whatever happens.
"""
import os
import sys
import tempfile

from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options

import browser  # the Chromium test's helpers, which use only WebDriver's own commands

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
DRIVER = "/usr/bin/WebKitWebDriver"


def opened(scale, home):
    os.environ.update(GDK_SCALE=str(scale), HOME=home, XDG_CACHE_HOME=os.path.join(home, "c"),
                      XDG_DATA_HOME=os.path.join(home, "d"))
    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    options.add_argument("--geometry=700x700")
    return webdriver.WebKitGTK(executable_path=DRIVER, options=options)


# A press of the left button at board pixel (x, y), by WebDriver's own pointer.
def press(driver, x, y):
    board = driver.find_element("id", "board")
    point = browser.page_point(driver, x, y)
    centre = driver.execute_script(
        "var r = arguments[0].getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", board)
    ActionChains(driver).move_to_element_with_offset(
        board, int(point["x"] - centre[0]), int(point["y"] - centre[1])).click().perform()


def main():
    site, reference = sys.argv[1:3]
    for tool in (MINIBROWSER, DRIVER):
        if not os.path.exists(tool):
            print(f"SKIP: {tool} is not installed (Debian's webkit2gtk-driver)", file=sys.stderr)
            sys.exit(77)
    fresh = Image.open(os.path.join(reference, "fresh.png")).convert("RGB")
    server = browser.start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        for scale in (1, 2):
            # The browser's processes may still be writing there as it quits.
            with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as home:
                driver = opened(scale, home)
                try:
                    what = f"WebKitGTK at scale {scale}"
                    browser.open_page(driver, origin + "/")
                    if driver.execute_script("return document.body.dataset.failed"):
                        browser.fail(f"{what}: the page says "
                                     f"{driver.find_element('id', 'trouble').text!r}")
                    k = browser.page_scale(driver)
                    ratio = driver.execute_script("return window.devicePixelRatio")
                    if ratio != scale:
                        browser.fail(f"{what}: the page sees a device pixel ratio of {ratio}")
                    browser.same(browser.canvas_pixels(driver), browser.scaled(fresh, k),
                                 f"{what}: the fresh board")
                    browser.check_one_to_one(driver, what)
                    press(driver, 150, 90)
                    browser.wait_for("the press", lambda: browser.humans(driver) == [12], 5)
                    ActionChains(driver).send_keys(Keys.ARROW_RIGHT).perform()
                    browser.wait_for("the cursor", lambda: driver.execute_script(
                        "return getComputedStyle(document.getElementById('mark')).display"
                        " === 'block'"), 5)
                    print(f"{what}: the board at {k} device pixels per board pixel, one to "
                          "one; a press plays, a key shows the cursor's mark")
                finally:
                    driver.quit()
    finally:
        server.shutdown()
    print("WebKit test passed")


if __name__ == "__main__":
    main()
