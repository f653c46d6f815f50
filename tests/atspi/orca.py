#!/usr/bin/python3
"""What the screen reader itself says, Orca with speech-dispatcher, while the game is played.

Run under an X server and a session bus of the test's own (xvfb-run, dbus-run-session):
    orca.py PROGRAM VERSION HOME_PAGE_HOST
Starts openbox, Orca (its speech going to ALSA's null device, its debug log written to its
terminal, which script keeps) and the program, then for each step of a table sends keys and waits for the
words Orca must speak, read from the SPEECH OUTPUT lines of its log. Everything it started
is stopped by process id. Every wait has a time limit.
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


def wait_for_words(log, words, start, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(words in line for line in spoken(log, start)):
            return
        time.sleep(0.05)
    fail(f"Orca never said {words!r}", log)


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
    manager = orca = game = None
    try:
        manager = start(["openbox", "--sm-disable"], env)
        # Orca's log on its terminal is written line by line, where a file would be written a
        # block at a time; script keeps what the terminal shows.
        orca = start(["script", "-qfec", "orca --replace --debug-file=/dev/stderr", log], env)
        wait_for_words(log, "Screen reader on", 0, seconds=60)
        game = start([program], env)
        wait_for_words(log, "Veltor  frame", 0, seconds=60)
        deadline = time.monotonic() + 30
        while not board_on_bus(game.pid):
            if time.monotonic() > deadline:
                fail("the board never came on the accessibility bus", log)
            time.sleep(0.1)
        steps = [
            (["Right"], "Column 5, row 5: free; your link would go across."),
            (["Right"], "Column 7, row 5: free; your link would go across."),
            (["Return"], "You played column 7, row 5, across; the computer answered at "
                         "column 6, row 6, across."),
            (["alt+f", "n"], "Column 7, row 5: free; your link would go across."),
            (["Up", "Up", "Left"], "Column 3, row 3: free; your link would go across."),
            (["Return"], "You played column 3, row 3, across; the computer answered at "
                         "column 1, row 3, down."),
            (["Down", "Return", "Down", "Down", "Return", "Down", "Down"],
             "Column 2, row 8: free; your link would go down."),
            (["Return"], "I'm sorry but I win"),
            (["Return", "alt+h", "a"],
             f"Product Name: Veltor. Version {version}. Home page: {host}."),
        ]
        for keys, words in steps:
            mark = os.path.getsize(log)
            for k in keys:
                if k.startswith("alt+"):
                    chord("alt", k[4:])
                else:
                    key(k)
            wait_for_words(log, words, mark)
            print(f"{' '.join(keys)}: Orca said {words!r}")
        if not any(line.startswith("alert I win") for line in spoken(log)):
            fail("the win message was not read as an alert", log)
        print("screen reader test passed")
    finally:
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
