#!/usr/bin/python3
"""What the screen reader itself says, Orca with speech-dispatcher, as a whole game is played
from the keyboard.

Run under an X server and a session bus of the test's own (tests/x11/own_display.sh, dbus-run-session):
    orca.py PROGRAM VERSION HOME_PAGE_HOST
In an Orca session of the test's own (screen_reader.py) starts the program, then for each step
of a table sends keys and waits for the words Orca must speak, in order.
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from keys import chord, key  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from screen_reader import (FREE, fail, first_steps, orca_session, spoken, start,  # noqa: E402
                           stop, wait_for_words, wait_until_idle)


# The program's board on the accessibility bus, or None. Once it is there Qt tells the
# screen reader of every change; Qt turns it on when it learns a screen reader runs, which
# can be after the window first shows.
def the_board(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            for j in range(app.get_child_count()):
                board = find_named(app.get_child_at_index(j), "Board")
                if board:
                    return board
    return None


def find_named(node, name):
    if node is None:
        return None
    if node.get_name() == name:
        return node
    for i in range(min(node.get_child_count(), 10)):
        found = find_named(node.get_child_at_index(i), name)
        if found:
            return found
    return None


# The pointer swept along row 5, a cell every 150 ms: Orca's mouse review reads the cells
# under it, each once and cutting the last off, and the game adds no words of its own (they
# would queue behind). Mouse review passes over a cell the pointer has left by the time it
# looks, so on a busy machine some go unsaid; the one the pointer rests on never does.
def sweep(game, log):
    mark = os.path.getsize(log)
    box = the_board(game.pid).get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x, box.y
    for column in range(1, 10):
        subprocess.run(["xdotool", "mousemove", str(x + 30 * column), str(y + 150)], check=True)
        time.sleep(0.15)
    wait_until_idle(log)
    said = [line for line in spoken(log, mark) if line.startswith("Column")]
    with open(log) as f:
        f.seek(mark)
        cut = f.read().count("DEFAULT: Interrupting presentation")
    last = f"Column 9, row 5: {FREE} across."
    if said[-1:] != [last] or len(set(said)) != len(said) or cut < len(said) - 1:
        fail(f"a sweep of the pointer was told as {said!r}, cut off {cut} times", log)
    print(f"a sweep of the pointer: Orca said {said!r}, each cutting the last off")


# Plays the table's steps on the running game, Orca's log at `log`.
def play(game, log, version, host):
    wait_for_words(log, ["Veltor  frame"], 0, seconds=60)
    deadline = time.monotonic() + 30
    while not the_board(game.pid):
        if time.monotonic() > deadline:
            fail("the board never came on the accessibility bus", log)
        time.sleep(0.1)
    free = FREE
    steps = [
        # The game's start, with the cell the first key shows the cursor on; then the steps
        # every game here begins with.
        ([], ["New game; the computer opened at column 1, row 1, down. "
              f"Column 5, row 5: {free} across."]),
    ] + first_steps() + [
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
                      "Enter closes this message; then File, New Game starts again."]),
        # The focus back on the board: where the cursor is, and no move again.
        (["Return"], ["Column 2, row 8: your link, down. The computer has won; File, New "
                      "Game starts again."]),
        # Play on the taken cell after the win, and an arrow from it, the way it was pressed.
        (["Return"], ["Column 2, row 8: your link, down. The computer has won; File, New "
                      "Game starts again."]),
        (["Right"], [f"Column 4, row 8: {free} down. The computer has won; File, New Game "
                     "starts again."]),
        ("sweep", []),
        (["alt+h", "a"], ["About dialog Product Name: Veltor.",
                          f"Version {version}. Home page: {host}."]),
    ]
    mark = 0
    for keys, words in steps:
        if keys == "sweep":
            sweep(game, log)
            mark = os.path.getsize(log)
            continue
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


def main():
    program, version, host = sys.argv[1:4]
    with orca_session(mouse_review=True) as (env, log):
        # The pointer away from the window, where mouse review has nothing of the game's.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        game = start([program], env)
        try:
            play(game, log, version, host)
        finally:
            stop(game)
    print("screen reader test passed")


if __name__ == "__main__":
    main()
