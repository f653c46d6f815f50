#!/usr/bin/python3
"""The board and the About dialog's link as a screen reader sees them, over AT-SPI.

Run under an X server and a session bus of the test's own (tests/x11/own_display.sh, dbus-run-session):
    board.py PROGRAM
Starts openbox and the program, reads the board's role, name, state and description, moves the keyboard
cursor and plays by key (xdotool), listens for the focus events that a screen reader speaks
(the cursor's cell, named with its words), then opens About and reads the dialog's
description and the link's role, state and action. Every wait has a time limit.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from keys import chord, key  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        GLib.MainContext.default().iteration(False)
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    fail(f"timed out waiting for {what}")


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(node, test):
    if node is None:
        return None
    if test(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), test)
        if found is not None:
            return found
    return None


# A screen reader speaks the cell that takes the focus, by its name: what it hears is the
# focused cell of each focus event, read when the event comes, put into `heard`. The listener
# is given back, to be kept while it listens.
def heard_cells(heard):
    def focused(event):
        if event.detail1 == 1 and event.source.get_role() == Atspi.Role.TABLE_CELL:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(focused)
    listener.register("object:state-changed:focused")
    return listener


# `then()` under openbox, which gives a window the focus when it opens, as on a desktop; the
# window manager is ended however it ends.
def under_window_manager(then):
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        wait_for("openbox", lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout.count("window id"))
        then()
    finally:
        manager.terminate()
        manager.wait(timeout=20)


def main():
    program = sys.argv[1]
    under_window_manager(lambda: run(program))


def run(program):
    # The system's opener for web addresses, replaced by one that writes down what it is given.
    opener = tempfile.mkdtemp()
    opened = os.path.join(opener, "opened")
    with open(os.path.join(opener, "xdg-open"), "w") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> {opened}\n')
    os.chmod(os.path.join(opener, "xdg-open"), 0o755)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_SCALE_FACTOR="1", PATH=opener + os.pathsep + os.environ["PATH"])
    game = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(game.pid))
        board = wait_for("the board", lambda: find(app, lambda n: n.get_name() == "Board"))
        if board.get_role() != Atspi.Role.CANVAS:
            fail(f"the board's role is {board.get_role_name()}, not canvas")
        states = board.get_state_set()
        if not states.contains(Atspi.StateType.FOCUSABLE):
            fail("the board is not focusable")
        wait_for("the board to have the focus",
                 lambda: board.get_state_set().contains(Atspi.StateType.FOCUSED))
        print("board:", board.get_role_name(), repr(board.get_name()), repr(board.get_description()))

        heard = []
        listener = heard_cells(heard)

        key("Up")
        key("Up")
        cursor = "Column 4, row 4: free; your link would go down."
        wait_for("the cursor's cell to take the focus", lambda: cursor in heard)
        if board.get_description() != cursor:
            fail(f"the board's description is {board.get_description()!r}")
        key("Return")
        move = ("You played column 4, row 4, down; the computer answered at column 5, row 3, "
                "down.")
        wait_for("the move's news to take the focus", lambda: move in heard)
        # The board's cells, as flat review reads them, say what they hold; the cursor's is
        # the focused one.
        held = "Column 4, row 4: your link, down."
        cell = find(board, lambda n: n.get_name() == held)
        if cell is None or not cell.get_state_set().contains(Atspi.StateType.FOCUSED):
            fail(f"the focused child of the board is not {held!r}")
        if find(board, lambda n: n.get_name() == "Column 5, row 3: the computer's link, down.") \
                is None:
            fail("the computer's answer is not a cell named by what it holds")
        print("heard:", repr(cursor), repr(move))
        listener.deregister("object:state-changed:focused")

        chord("alt", "h")
        wait_for("the Help menu", lambda: find(app, lambda n: n.get_role() in (
            Atspi.Role.POPUP_MENU, Atspi.Role.MENU) and n.get_state_set().contains(
                Atspi.StateType.SHOWING) and n.get_child_count() > 0 and find(
                    n, lambda m: m.get_name() == "About") is not None))
        key("a")
        link = wait_for("the About dialog's link",
                        lambda: find(app, lambda n: n.get_role() == Atspi.Role.LINK))
        dialog = find(app, lambda n: n.get_role() == Atspi.Role.DIALOG)
        # Screen readers read the first label with the dialog's name; the description says
        # what the other labels show, so each is heard once.
        said = "Version {}. Home page: {}.".format(
            os.environ.get("VELTOR_VERSION", ""), link.get_name())
        if dialog is None or dialog.get_description() != said:
            fail(f"the About dialog's description is {dialog and dialog.get_description()!r}")
        if link.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            fail("the link is focusable")
        if Atspi.Action.get_n_actions(link) != 1:
            fail("the link has no single action")
        button = find(app, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "Ok")
        if button is None or not button.get_state_set().contains(Atspi.StateType.FOCUSED):
            fail("Ok does not have the focus in the About dialog")
        Atspi.Action.do_action(link, 0)
        wait_for("the home page to be handed over", lambda: os.path.exists(opened))
        with open(opened) as f:
            handed = f.read().split()
        if len(handed) != 1 or link.get_name() not in handed[0]:
            fail(f"the link's action handed over {handed}")
        print("link:", repr(link.get_name()), "opened:", handed[0])
        key("Return")
        wait_for("the board to have the focus again after About",
                 lambda: board.get_state_set().contains(Atspi.StateType.FOCUSED))
        print("accessibility test passed")
    finally:
        game.terminate()
        game.wait(timeout=20)
        shutil.rmtree(opener, ignore_errors=True)


if __name__ == "__main__":
    main()
