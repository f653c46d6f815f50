#!/usr/bin/python3
"""What the screen reader itself says, Orca with speech-dispatcher, as a whole game is played
from the keyboard.

Run under an X server and a session bus of the test's own (xvfb-run, dbus-run-session):
    orca.py PROGRAM VERSION HOME_PAGE_HOST
Starts openbox, Orca (its speech going to ALSA's null device, its debug log written line by
line, through own_orca.py, which leaves any other Orca alone) and the program, then for each
step of a table sends keys and waits for the words Orca must speak, in order, read from the
SPEECH OUTPUT lines of its log. A process named orca, started first, stands for the user's own
screen reader: it must outlive the test. Everything it started is stopped by process id.
Every wait has a time limit.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from keys import chord, key  # noqa: E402
from gi.repository import Atspi  # noqa: E402


def fail(message, log=None):
    print(f"FAIL: {message}", file=sys.stderr)
    if log is not None:
        print("Orca said:", *spoken(log), sep="\n  ", file=sys.stderr)
    sys.exit(1)


def spoken(log, start=0):
    try:
        with open(log, errors="replace") as f:
            f.seek(start)
            text = f.read()
    except FileNotFoundError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text)


# Waits until Orca has said each of `words`, in that order, after `start`; returns what it
# said.
def wait_for_words(log, words, start, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        said = spoken(log, start)
        at = 0
        for line in said:
            if at < len(words) and words[at] in line:
                at += 1
        if at == len(words):
            return said
        time.sleep(0.05)
    fail(f"Orca never said {words!r}, in that order", log)


# True once the program's board is on the accessibility bus: from then on Qt tells the
# screen reader of every change. Qt turns it on when it learns a screen reader runs, which
# can be after the window first shows.
def board_on_bus(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and find_named(window, "Board"):
                    return True
    return False


def find_named(node, name):
    if node is None:
        return False
    if node.get_name() == name:
        return True
    return any(find_named(node.get_child_at_index(i), name) for i in range(
        min(node.get_child_count(), 10)))


def stop(process):
    if process is not None and process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def start(command, env):
    return subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)


def main():
    program, version, host = sys.argv[1:4]
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # Orca itself turns it on
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(speechd)
    # Sound to nowhere: without a sound card a real device would make the module wait.
    with open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule espeak-ng\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
    log = os.path.join(home, "orca.log")
    users_orca = os.path.join(home, "orca")
    shutil.copy("/bin/sleep", users_orca)
    manager = orca = game = decoy = None
    try:
        decoy = start([users_orca, "600"], env)
        manager = start(["openbox", "--sm-disable"], env)
        here = os.path.dirname(os.path.abspath(__file__))
        orca = start(["/usr/bin/python3", os.path.join(here, "own_orca.py"), log], env)
        wait_for_words(log, ["Screen reader on"], 0, seconds=60)
        game = start([program], env)
        wait_for_words(log, ["Veltor  frame"], 0, seconds=60)
        deadline = time.monotonic() + 30
        while not board_on_bus(game.pid):
            if time.monotonic() > deadline:
                fail("the board never came on the accessibility bus", log)
            time.sleep(0.1)
        free = "free; your link would go"
        steps = [
            # The game's start, with the cell the first key shows the cursor on; that key.
            ([], ["New game; the computer opened at column 1, row 1, down. "
                  f"Column 5, row 5: {free} across."]),
            (["Right"], [f"Column 5, row 5: {free} across."]),
            (["Right"], [f"Column 7, row 5: {free} across."]),
            (["Right"], [f"Column 9, row 5: {free} across."]),
            (["Right"], ["No free position to the right."]),
            (["Left"], [f"Column 7, row 5: {free} across."]),
            # Down then Up comes back to the same place.
            (["Down"], [f"Column 6, row 6: {free} down."]),
            (["Up"], [f"Column 7, row 5: {free} across."]),
            (["Return"], ["You played column 7, row 5, across; the computer answered at "
                          "column 6, row 6, across."]),
            (["s"], ["You hold 1 link, the computer 2; its links from the top edge reach row 1 "
                     "of 9."]),
            (["alt+f", "n"], ["New game; the computer opened at column 1, row 1, down. "
                              f"Column 7, row 5: {free} across."]),
            # 11, 15, 24 and 33 give the computer its chain down the left edge.
            (["Left", "Up", "Up", "Left"], [f"Column 3, row 3: {free} across."]),
            (["Return"], ["You played column 3, row 3, across; the computer answered at "
                          "column 1, row 3, down."]),
            (["Down", "Return", "Down", "Down", "Return", "Down", "Down"],
             [f"Column 2, row 8: {free} down."]),
            # The winning move, then the win, in that order.
            (["Return"], ["alert You played column 2, row 8, down; the computer answered at "
                          "column 1, row 9, down. I win.", "I'm sorry but I win.",
                          "File, New Game starts again."]),
            # The focus back on the board: where the cursor is, and no move again.
            (["Return"], ["Column 2, row 8: your link, down. The computer has won; File, New "
                          "Game starts again."]),
            (["alt+h", "a"], ["About dialog Product Name: Veltor.",
                              f"Version {version}. Home page: {host}."]),
        ]
        mark = 0
        for keys, words in steps:
            sent = time.monotonic()
            for k in keys:
                if k.startswith("alt+"):
                    chord("alt", k[4:])
                else:
                    key(k)
            said = wait_for_words(log, words, mark)
            mark = os.path.getsize(log)
            print(f"{' '.join(keys)}: Orca said {said!r} ({(time.monotonic() - sent) * 1000:.0f} ms)")
            moves = [line for line in said if line.startswith("You played")]
            if len(moves) > (1 if "Return" in keys[-1:] else 0):
                fail(f"after {keys} Orca told a move again: {moves}", log)
        everything = spoken(log)
        if sum("Product Name: Veltor" in line for line in everything) != 1 or \
                sum(f"Version {version}" in line for line in everything) != 1:
            fail("About's name or version was spoken more than once", log)
        if decoy.poll() is not None:
            fail("the test stopped the process named orca that it did not start")
        print("screen reader test passed")
    finally:
        stop(decoy)
        stop(game)
        stop(orca)
        pid_file = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        if os.path.exists(pid_file):
            with open(pid_file) as f:
                try:
                    os.kill(int(f.read().strip()), signal.SIGTERM)
                except (ValueError, ProcessLookupError):
                    pass
        stop(manager)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
