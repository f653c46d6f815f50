#!/usr/bin/python3
"""The web edition in the browser's language, in Chromium.

    languages.py SITE_DIR TABLE

Serves SITE_DIR with the page's own server and opens it in a Chromium of its own for each
list of languages below, as the browser's settings give them: the page takes the first it
has a catalog for, and English stops the search. Checks what the player reads and hears
against the rows of TABLE (tests/languages.txt, which the desktop's test reads too): the
window's texts, About and the win message, the board's name and its words at the start, for
a blocked arrow, the summary and a press; that the page names its language and its manifest
that language's; and, from the page's catalog file, the player's links for each count of the
table. Then that after one visit the page speaks its language offline too, its catalog kept
by the service worker. The server is stopped and every browser quit whatever happens.
"""
import os
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser  # noqa: E402  the Chromium test's helpers

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import language_table  # noqa: E402  the table both front ends' tests read

# The browser's languages, and the table's language the page must speak.
CASES = [("de-DE,en", "de"), ("fr", "fr"), ("es-ES", "es"), ("pl-PL", "pl"),
         ("de-AT,en", "de"), ("en-GB,de", "en"), ("it-IT,it", "en")]

# The page's texts, by the table's names.
READ = """
function text(id) { return document.getElementById(id).textContent; }
var titles = document.querySelectorAll('.menu .title');
return {
  lang: document.documentElement.lang,
  manifest: document.querySelector('link[rel="manifest"]').getAttribute('href'),
  caption: document.title,
  menus: [titles[0].textContent, text('new-game'), titles[1].textContent, text('about')],
  about: [text('about-caption'), text('label1'), text('label2'), text('about-ok')].join('|'),
  win: [text('win-caption'), text('win-message'), text('win-ok'), text('win-next')].join('|'),
  name: document.getElementById('board').getAttribute('aria-label'),
  start: text('board-cell')
};
"""

PRESS_12 = """
var board = document.getElementById('board'), box = board.getBoundingClientRect();
['pointermove', 'pointerdown', 'pointerup'].forEach(function (type) {
  board.dispatchEvent(new PointerEvent(type, {bubbles: true, pointerType: 'mouse', button: 0,
      clientX: box.left + 150.5 * box.width / 300, clientY: box.top + 90.5 * box.height / 300}));
});
"""


def check(what, seen, expected, failures):
    if seen != expected:
        failures.append(f"{what}: {seen!r}, expected {expected!r}")


# The player's links from the page's catalog file, filled in for each count.
def links(site, language, counts):
    for line in open(os.path.join(site, f"veltor-{language}.txt"), encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if fields[:2] == ["%d link", "%d links"]:
            picked = fields[2].split(",")
            return "|".join(fields[3 + int(picked[n])].replace("%d", str(n)) for n in counts)
    return None


# The board's words; a no-break space comes and goes at their end, so that each telling is a
# change a screen reader hears.
def described(driver):
    return driver.execute_script(
        "return document.getElementById('board-cell').textContent").rstrip(" \xa0")


# After a first visit in Polish, the worker keeps the catalog, which the page fetched before
# the worker was there: offline, the page is Polish again.
def check_offline(origin, rows):
    with browser.opened_browser(1, languages="pl") as driver:
        browser.open_page(driver, origin)
        browser.controlled(driver)
        browser.wait_for("the worker to keep the catalog", lambda: driver.execute_async_script(
            "var done = arguments[0];"
            "caches.match('veltor-pl.txt').then(function (r) { done(!!r); }, function () {"
            " done(false); });"))
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        driver.refresh()
        browser.wait_for("the board offline", lambda: driver.execute_script(
            "return document.body && document.body.dataset.ready"))
        name = driver.execute_script(
            "return document.getElementById('board').getAttribute('aria-label')")
        if name != rows[("pl", "board")].split("|")[0]:
            browser.fail(f"offline after one visit the page is not in Polish: the board is {name!r}")
    print("offline after one visit: the page speaks the visit's language")


def main():
    site, rows = sys.argv[1], language_table.read(sys.argv[2])
    server = browser.start_server(site)
    origin = f"http://127.0.0.1:{server.server_address[1]}/"
    failures = []
    try:
        for languages, language in CASES:
            def want(what):
                return rows[(language, what)]
            case = f"{languages}:"
            with browser.opened_browser(1, languages=languages) as driver:
                browser.open_page(driver, origin)
                seen = driver.execute_script(READ)
                check(f"{case} the page's language", seen["lang"], language, failures)
                check(f"{case} the manifest", seen["manifest"],
                      "veltor.webmanifest" if language == "en"
                      else f"veltor-{language}.webmanifest", failures)
                check(f"{case} caption", seen["caption"], want("caption").strip(), failures)
                menus = [m.replace("&", "") for i, m in enumerate(want("menus").split("|"))
                         if i != 2]  # the page has no Exit
                check(f"{case} menus", seen["menus"], menus, failures)
                check(f"{case} about", seen["about"], want("about"), failures)
                check(f"{case} win", seen["win"], want("win"), failures)
                name, cell = want("board").split("|")
                check(f"{case} board", seen["name"], name, failures)
                check(f"{case} the start", seen["start"].rstrip(" \xa0"),
                      f"{want('opening')} {cell}", failures)
                keys = ActionChains(driver)
                for _ in range(4):
                    keys.send_keys(Keys.ARROW_RIGHT)
                keys.perform()
                check(f"{case} blocked", described(driver), want("blocked"), failures)
                ActionChains(driver).send_keys("s").perform()
                check(f"{case} summary", described(driver), want("summary"), failures)
                driver.execute_script(PRESS_12)
                check(f"{case} move", described(driver), want("move"), failures)
                if language != "en":
                    check(f"{case} links", links(site, language, [0, 1, 2, 5, 22]),
                          want("links"), failures)
        if not failures:
            check_offline(origin, rows)
    finally:
        server.shutdown()
    if failures:
        browser.fail("\n  ".join(["the page in the browser's language:"] + failures))
    print(f"{len(CASES)} lists of languages: each page in the language it should speak")


if __name__ == "__main__":
    main()
