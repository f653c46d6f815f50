#!/usr/bin/python3
"""The real program in each shipped language as a screen reader meets it, over AT-SPI.

Run under an X server and a session bus of the test's own (tests/x11/own_display.sh,
dbus-run-session):
    language.py PROGRAM TABLE LOCALE_DIR
For each language of TABLE (tests/languages.txt) it starts openbox and the program under that
language's locale (LC_ALL, from LOCALE_DIR, which the locales test generates) and reads,
as a screen reader does, the window's name, the menu bar's and the File menu's items and
the board's name; then it moves the keyboard cursor, which the board takes the focus with,
named with its words, and plays. Every wait has a time limit.
"""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from board import application, fail, find, heard_cells, under_window_manager, wait_for  # noqa: E402,E501
from keys import key  # noqa: E402
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import language_table  # noqa: E402  the table both front ends' tests read

LOCALES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "pl": "pl_PL", "en": "C"}


def check(language, what, seen, expected):
    if seen != expected:
        fail(f"{language}: {what} is {seen!r}, not {expected!r}")


def run(program, language, rows, locale_dir):
    locale = LOCALES[language] + ".UTF-8"
    env = {"LOCPATH": locale_dir, "LC_ALL": locale, "LANGUAGE": "",
           "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb",
           "QT_SCALE_FACTOR": "1"}
    game = subprocess.Popen([program], env={**os.environ, **env})
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(game.pid))
        name, cell = rows[(language, "board")].split("|")
        board = wait_for("the board", lambda: find(app, lambda n: n.get_name() == name))
        frame = find(app, lambda n: n.get_role() == Atspi.Role.FRAME)
        check(language, "the window's name", frame.get_name(), rows[(language, "caption")])
        menus = [m.replace("&", "") for m in rows[(language, "menus")].split("|")]
        bar = find(app, lambda n: n.get_role() == Atspi.Role.MENU_BAR)
        titles = [bar.get_child_at_index(i).get_name() for i in range(bar.get_child_count())]
        check(language, "the menu bar", titles, [menus[0], menus[3]])
        items = find(bar.get_child_at_index(0), lambda n: n.get_role() == Atspi.Role.MENU_ITEM
                     and n.get_name() == menus[1])
        if items is None:
            fail(f"{language}: the File menu has no item {menus[1]!r}")
        wait_for("the board to have the focus",
                 lambda: board.get_state_set().contains(Atspi.StateType.FOCUSED))
        heard = []
        listener = heard_cells(heard)
        key("Right")
        wait_for(f"{language}: the cursor's cell {cell!r} to take the focus",
                 lambda: cell in heard)
        listener.deregister("object:state-changed:focused")
        print(f"{language}: {frame.get_name()!r}, {titles}, {name!r}, heard {cell!r}")
    finally:
        game.terminate()
        game.wait(timeout=20)


def main():
    program, rows, locale_dir = sys.argv[1], language_table.read(sys.argv[2]), sys.argv[3]

    def every_language():
        for language in LOCALES:
            run(program, language, rows, locale_dir)

    under_window_manager(every_language)


if __name__ == "__main__":
    main()
