#!/usr/bin/python3
"""The web page under the screen reader itself: Orca with a real Chromium window (not headless)
on an X server of the test's own, a whole game played from the keyboard with About and the win
message opened and closed, and clicks on the board. Each key's words are heard once, and after
every dialog and every click the keys are still the game's (Orca passes them to the page
instead of reading the page with them).

Run under an X server and a session bus of the test's own (tests/x11/own_display.sh, dbus-run-session):
    web_orca.py SITE VERSION HOME_PAGE_HOST
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

from keys import chord, key
from screen_reader import (FREE, fail, first_steps, orca_session, spoken,
                           wait_for_words, wait_until_idle)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402


def browser(env, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=800,700", f"--user-data-dir={profile}",
                 "--force-renderer-accessibility"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root otherwise
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=env), options=options)


# A click of the left button at board pixel (x, y), on the screen as a person makes it.
def click(driver, x, y):
    corner = driver.execute_script(
        "var r = document.getElementById('board').getBoundingClientRect();"
        "return [window.screenX + (window.outerWidth - window.innerWidth) / 2 + r.left,"
        "        window.screenY + window.outerHeight - window.innerHeight + r.top];")
    subprocess.run(["xdotool", "mousemove", str(int(corner[0] + x)), str(int(corner[1] + y)),
                    "click", "1"], check=True)


def crossing(n):
    return 30 * ((2 * (n - 1)) % 9 + 1), 30 * ((2 * (n - 1)) // 9 + 1)


# Each step: keys sent as a person types them (or "click N", a click on position N), and the
# words Orca must then say, in order; each of them once.
def steps(version, host):
    free = FREE
    won = "The computer has won; File, New Game starts again."
    return first_steps() + [
        # About, opened and closed: its words, then the cell as the board has the focus again.
        (["alt+h", "a"], [f"About Product Name: Veltor Version {version}. Home page: {host}."]),
        (["Return"], ["Column 7, row 5: your link, across."]),
        (["Left"], [f"Column 5, row 5: {free} across."]),
        (["alt+f", "n"], ["New game; the computer opened at column 1, row 1, down. "
                          f"Column 5, row 5: {free} across."]),
        # A click plays, and the keys stay the game's.
        (["click 12"], ["You played column 5, row 3, across; the computer answered at "
                        "column 4, row 4, across."]),
        (["Down"], [f"Column 5, row 5: {free} across."]),
        (["alt+f", "n"], ["New game; the computer opened at column 1, row 1, down. "]),
        # 11, 15, 24 and 33 give the computer its chain down the left edge; the win message
        # tells the move first, then the win and what to do.
        (["Left", "Up", "Up"], [f"Column 3, row 3: {free} across."]),
        (["Return"], ["You played column 3, row 3, across; the computer answered at "
                      "column 1, row 3, down."]),
        (["Down", "Return", "Down", "Down", "Return", "Down", "Down"],
         [f"Column 2, row 8: {free} down."]),
        (["Return"], ["You played column 2, row 8, down; the computer answered at column 1, "
                      "row 9, down. I win I'm sorry but I win Enter closes this message; then "
                      "File, New Game starts again."]),
        (["Return"], [f"Column 2, row 8: your link, down. {won}"]),
        (["Right"], [f"Column 4, row 8: {free} down. {won}"]),
    ]


def play(driver, log, version, host):
    # The page's own first words, the opening, at most once, and the board's cell as the
    # focus comes back from the menu.
    wait_for_words(log, ["Board.", f"Column 5, row 5: {FREE} across."], 0)
    time.sleep(1.0)
    opening = "New game; the computer opened at column 1, row 1, down."
    if sum(opening in line for line in spoken(log)) > 1:
        fail("at the start Orca said the opening more than once", log)
    mark = os.path.getsize(log)
    timings = []
    for keys, words in steps(version, host):
        sent = time.monotonic()
        for k in keys:
            if k.startswith("click "):
                click(driver, *crossing(int(k.split()[1])))
            elif k.startswith("alt+"):
                chord("alt", k[4:])
            else:
                key(k)
        said = wait_for_words(log, words, mark)
        timings.append((keys, (time.monotonic() - sent) * 1000))
        # What comes after the words must not be a second telling of them: wait for Orca to
        # be done with this step, then count.
        time.sleep(1.0)
        said = spoken(log, mark)
        mark = os.path.getsize(log)
        for w in words:
            heard = sum(w in line for line in said)
            if heard != 1:
                fail(f"after {keys} Orca said {w!r} {heard} times: {said!r}", log)
        print(f"{' '.join(keys)}: Orca said {said!r} ({timings[-1][1]:.0f} ms)")


def main():
    site, version, host = sys.argv[1:4]
    server = serve.server(site, 0, "/")
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        with orca_session() as (env, log), tempfile.TemporaryDirectory() as profile:
            driver = browser(env, profile)
            try:
                driver.get(f"http://127.0.0.1:{server.server_address[1]}/")
                while not driver.execute_script("return document.body.dataset.ready"):
                    time.sleep(0.05)
                wait_until_idle(log)
                # Where the page's first focus leaves Orca depends on how far it has come in
                # reading the loading page, so the game starts as a person starts it: File
                # opened by a click, then Escape, which gives the board the focus.
                click(driver, 20, -25)
                wait_for_words(log, ["New Game"], 0)
                key("Escape")
                play(driver, log, version, host)
            finally:
                driver.quit()
    finally:
        server.shutdown()
    print("web screen reader test passed")


if __name__ == "__main__":
    main()
