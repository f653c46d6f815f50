#!/usr/bin/python3
"""What the screen reader itself says, Orca with speech-dispatcher, as a whole game is played
from the keyboard.

Run under an X server and a session bus of the test's own (xvfb-run, dbus-run-session):
    orca.py PROGRAM VERSION HOME_PAGE_HOST
In an Orca session of the test's own (screen_reader.py) starts the program, then for each step
of a table sends keys and waits for the words Orca must speak, in order.
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from keys import chord, key  # noqa: E402
from gi.repository import Atspi  # noqa: E402
from screen_reader import fail, orca_session, spoken, start, stop, wait_for_words  # noqa: E402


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


# Plays the table's steps on the running game, Orca's log at `log`.
def play(game, log, version, host):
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
        # Play on the taken cell says whose link is there.
        (["Return"], ["Column 7, row 5: your link, across."]),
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
                      "Enter closes this message; then File, New Game starts again."]),
        # The focus back on the board: where the cursor is, and no move again.
        (["Return"], ["Column 2, row 8: your link, down. The computer has won; File, New "
                      "Game starts again."]),
        # Play on the taken cell after the win, and an arrow from it, the way it was pressed.
        (["Return"], ["Column 2, row 8: your link, down. The computer has won; File, New "
                      "Game starts again."]),
        (["Right"], [f"Column 4, row 8: {free} down. The computer has won; File, New Game "
                     "starts again."]),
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


def main():
    program, version, host = sys.argv[1:4]
    with orca_session() as (env, log):
        game = start([program], env)
        try:
            play(game, log, version, host)
        finally:
            stop(game)
    print("screen reader test passed")


if __name__ == "__main__":
    main()
