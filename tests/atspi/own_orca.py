#!/usr/bin/python3
"""Starts Orca, with its debug log written line by line to LOG, as its launcher would, but
beside any other Orca: it leaves every Orca it did not start alone and does not refuse to
start because one runs, so the test never touches a screen reader of the user's.

    own_orca.py LOG [--mouse-review]

With --mouse-review, Orca reads what is under the pointer, as a user who turned that on has it.
"""
import sys

# The test beside this file is named orca.py too: Orca's own package comes first.
del sys.path[0]

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import settings  # noqa: E402

# The default a profile without its own setting takes.
settings.enableMouseReview = "--mouse-review" in sys.argv[2:]

from orca import orca  # noqa: E402  after the log is set, so that it sees all

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
