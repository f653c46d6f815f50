"""Keys as a person types them, through xdotool, for the accessibility tests."""
import subprocess
import time


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


# A modifier held around a key for a moment, as a person holds it (tests/x11/lib.sh has the
# same): sent as one quick chord on a loaded machine, Alt+H now and then reached the menu bar
# as its shortcut and still left the menu closed.
def chord(modifier, name):
    subprocess.run(["xdotool", "keydown", modifier], check=True)
    time.sleep(0.1)
    key(name)
    time.sleep(0.1)
    subprocess.run(["xdotool", "keyup", modifier], check=True)
