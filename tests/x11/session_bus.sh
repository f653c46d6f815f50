#!/usr/bin/env bash
# Broken session buses, which Qt's accessibility bridge would wait for without limit: the game
# window shows within seconds and one line says the bus does not answer. With no session bus
# at all the window shows too, quietly, and no bus is started for it (dbus-launch would leave
# a dbus-daemon behind). Run on an X server of its own (xvfb-run), with no session bus.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
bus=
trap 'kill ${pid:-} ${bus:-} 2>/dev/null; rm -rf "$work"' EXIT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# shows_window WHAT: the game window appears within 10 s; the program is then closed.
shows_window() {
    find_window "Veltor " 10 >/dev/null || fail "$1: no game window within 10 s: $(tail -n 2 "$work/err")"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=
}

for mode in silent swallow; do
    for variable in DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS; do
        socket=$work/bus-$mode-$variable
        /usr/bin/python3 "$(dirname "$0")/fake_bus.py" "$socket" "$mode" &
        bus=$!
        for _ in $(seq 200); do [ -e "$socket.ready" ] && break; sleep 0.02; done
        env "$variable=unix:path=$socket" "$program" 2>"$work/err" &
        pid=$!
        shows_window "a $mode bus in $variable"
        grep -q "^veltor: the bus at $variable=unix:path=$socket does not answer" "$work/err" ||
            fail "a $mode bus in $variable: the program did not say so: $(cat "$work/err")"
        kill "$bus"
        bus=
        echo "a $mode bus in $variable: the window shows, and the program says the bus does not answer"
    done
done

# No session bus: nothing is started for the game.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
before=$(pgrep -c -x dbus-launch; pgrep -c -x dbus-daemon)
"$program" 2>"$work/err" &
pid=$!
shows_window "no session bus"
grep -q '^veltor:' "$work/err" && fail "no session bus: the program said $(grep '^veltor:' "$work/err")"
after=$(pgrep -c -x dbus-launch; pgrep -c -x dbus-daemon)
[ "$after" = "$before" ] || fail "no session bus: a bus was started for the game ($before, then $after)"
echo "no session bus: the window shows, quietly, and no bus is started for it"
