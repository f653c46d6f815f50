#pragma once

// Qt's accessibility bridge connects to the session bus (and to the accessibility bus it
// names) when the first accessible name is set, and waits for it without limit: a bus that
// accepts and never answers (a frozen dbus-daemon, a stale socket) would hang start-up for
// good, and with no bus at all libdbus would start one (dbus-launch) that outlives the game.
// Before Qt starts, each bus the bridge would use is asked, through libdbus, to greet the
// program and answer a question within four seconds; one that does not is replaced, for this
// run, by an address that fails at once, so the game starts without a screen reader's access
// and says so in one line. With no session bus at
// all the game starts without one, quietly, and none is started for it.
void CheckSessionBus();

// After Qt has started on X11: the accessibility bus that the display's root window names
// (AT_SPI_BUS, which the bridge reads when no variable names one) is asked the same, and
// one that does not answer is set aside for this run the same way.
void CheckDisplaysAccessibilityBus();
