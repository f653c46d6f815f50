"""Orca, the screen reader itself, for the tests: a session of the test's own (its home,
runtime folder, speech-dispatcher with its sound going to ALSA's null device) with Orca started
through own_orca.py, which writes its debug log line by line and leaves any other Orca alone,
and a process named orca that stands for the user's own screen reader and must outlive the
test. What Orca says is read from the SPEECH OUTPUT lines of its log. Every wait has a time
limit; everything the session started is stopped by process id.
"""
import contextlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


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


# Waits until Orca has taken every event it was sent: no event dequeued for `quiet` seconds.
# An input sent while Orca still works through the page's own changes would be told amid
# them, in an order no person meets.
def wait_until_idle(log, quiet=0.5, seconds=30):
    deadline = time.monotonic() + seconds
    seen, since = -1, time.monotonic()
    while time.monotonic() < deadline:
        with open(log, errors="replace") as f:
            count = f.read().count("EVENT MANAGER: Dequeued")
        if count != seen:
            seen, since = count, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.05)
    fail("Orca never stopped taking events", log)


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


# A session with openbox and Orca running, Orca's first words said: gives the environment for
# the programs the test starts, and Orca's log.
@contextlib.contextmanager
def orca_session(mouse_review=False):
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
    manager = orca = decoy = None
    try:
        decoy = start([users_orca, "600"], env)
        manager = start(["openbox", "--sm-disable"], env)
        here = os.path.dirname(os.path.abspath(__file__))
        orca = start(["/usr/bin/python3", os.path.join(here, "own_orca.py"), log] +
                     (["--mouse-review"] if mouse_review else []), env)
        wait_for_words(log, ["Screen reader on"], 0, seconds=60)
        yield env, log
        if decoy.poll() is not None:
            fail("the test stopped the process named orca that it did not start")
    finally:
        stop(decoy)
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


FREE = "free; your link would go"


# The steps both front ends' games begin with, keys and the words Orca must then say: the
# cursor along row 5 to its end and back, Down then Up to the same place, a play there, Enter
# on the cell it took, and the summary.
def first_steps():
    return [
        (["Right"], [f"Column 5, row 5: {FREE} across."]),
        (["Right"], [f"Column 7, row 5: {FREE} across."]),
        (["Right"], [f"Column 9, row 5: {FREE} across."]),
        (["Right"], ["No free position to the right."]),
        (["Left"], [f"Column 7, row 5: {FREE} across."]),
        (["Down"], [f"Column 6, row 6: {FREE} down."]),
        (["Up"], [f"Column 7, row 5: {FREE} across."]),
        (["Return"], ["You played column 7, row 5, across; the computer answered at "
                      "column 6, row 6, across."]),
        (["Return"], ["Column 7, row 5: your link, across."]),
        (["s"], ["You hold 1 link, the computer 2; its links from the top edge reach row 1 "
                 "of 9."]),
    ]
