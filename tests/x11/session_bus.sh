#!/usr/bin/env bash
# Broken session buses, which Qt's accessibility bridge would wait for without limit: the game
# window shows within seconds and one line says the bus does not answer. With no session bus
# at all the window shows too, quietly, and no bus is started for it (dbus-launch would leave
# a dbus-daemon behind). Run on an X server of its own (tests/x11/own_display.sh), with no session bus.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
bus=
# Each program runs in a process group of its own, ended whole whatever happens, so that a
# program that hangs never holds the test open.
cleanup() {
    [ -n "${pid:-}" ] && kill -- "-$pid" 2>/dev/null
    kill ${bus:-} ${holder:-} 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# fake_bus SOCKET MODE: a broken bus of fake_bus.py's, once it listens; sets bus.
fake_bus() {
    /usr/bin/python3 "$(dirname "$0")/fake_bus.py" "$1" "$2" &
    bus=$!
    for _ in $(seq 200); do [ -e "$1.ready" ] && break; sleep 0.02; done
}

# set_aside VARIABLE ADDRESS WHAT: given the bus at ADDRESS in VARIABLE, the game shows its
# window and says that the bus does not answer.
set_aside() {
    setsid env "$1=$2" "$program" >/dev/null 2>"$work/err" &
    pid=$!
    shows_window "$3"
    grep -q "^veltor: the bus at $1=$2 does not answer" "$work/err" ||
        fail "$3: the program did not say so: $(cat "$work/err")"
    echo "$3: the window shows, and the program says the bus does not answer"
}

# shows_window WHAT: the game window appears within 10 s; the program is then closed.
shows_window() {
    find_window "Veltor " 10 >/dev/null || fail "$1: no game window within 10 s: $(tail -n 2 "$work/err")"
    kill -- "-$pid"
    wait "$pid" 2>/dev/null
    pid=
}

for mode in silent swallow; do
    for variable in DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS; do
        socket=$work/bus-$mode-$variable
        fake_bus "$socket" "$mode"
        set_aside "$variable" "unix:path=$socket" "a $mode bus in $variable"
        kill "$bus"
        bus=
    done
done

# Addresses and buses beyond a plain unix path: a silent TCP listener and a silent bus named
# with an escaped path are set aside within seconds, with the line.
fake_bus "$work/tcp" tcp-silent
address="tcp:host=127.0.0.1,port=$(cat "$work/tcp.ready")"
set_aside DBUS_SESSION_BUS_ADDRESS "$address" "a silent bus at $address"
kill "$bus"
fake_bus "$work/bus-silent" silent
address="unix:path=$work/bus%2dsilent"
set_aside DBUS_SESSION_BUS_ADDRESS "$address" "a silent bus at $address"
kill "$bus"
bus=

# Working buses are kept: one that takes only cookie authentication, and one that answers
# three seconds late. The game says nothing of them and keeps them.
cat >"$work/cookie-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/cookie-bus</listen>
  <auth>DBUS_COOKIE_SHA1</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
mkdir -p "$work/home"
HOME=$work/home dbus-daemon --config-file="$work/cookie-bus.conf" --nofork --nopidfile &
bus=$!
for _ in $(seq 200); do [ -S "$work/cookie-bus" ] && break; sleep 0.02; done
for late in 0 3; do
    [ "$late" -gt 0 ] && kill -STOP "$bus"
    setsid env HOME="$work/home" "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/cookie-bus" \
        "$program" >/dev/null 2>"$work/err" &
    pid=$!
    if [ "$late" -gt 0 ]; then
        sleep "$late"
        kill -CONT "$bus"
    fi
    shows_window "a cookie-only bus $late s late"
    grep -q '^veltor:' "$work/err" &&
        fail "a cookie-only bus $late s late was given up: $(grep '^veltor:' "$work/err")"
    echo "a bus of cookie authentication only, $late s late: kept, and nothing said"
done
kill "$bus"
bus=

# The browser the About link opens gets the session's own variables back: the silent bus the
# program set aside for itself, and the input method it started Qt without.
socket=$work/bus-given-back
fake_bus "$socket" silent
mkdir "$work/opener"
printf '#!/bin/sh\nenv > %s.part && mv %s.part %s\n' "$work/handed" "$work/handed" "$work/handed" \
    >"$work/opener/xdg-open"
chmod +x "$work/opener/xdg-open"
setsid env "DBUS_SESSION_BUS_ADDRESS=unix:path=$socket" QT_IM_MODULE=xim \
    PATH="$work/opener:$PATH" "$program" >/dev/null 2>"$work/err" &
pid=$!
game=$(find_window "Veltor " 10) || fail "a bus given back: no game window: $(tail -n 2 "$work/err")"
xdotool windowfocus --sync "$game" key alt+h a
about=$(find_window "About" 10) || fail "a bus given back: About did not open"
# The link's label: 112 + 8 pixels from the dialog's left, 72 + 8 from its top.
xdotool mousemove --window "$about" 125 86 click 1
for _ in $(seq 250); do [ -e "$work/handed" ] && break; sleep 0.02; done
[ -e "$work/handed" ] || fail "a bus given back: the link opened nothing"
grep -qx "DBUS_SESSION_BUS_ADDRESS=unix:path=$socket" "$work/handed" ||
    fail "the browser got $(grep DBUS_SESSION_BUS_ADDRESS "$work/handed"), not the session's bus"
grep -qx "QT_IM_MODULE=xim" "$work/handed" ||
    fail "the browser got $(grep QT_IM_MODULE "$work/handed"), not the session's input method"
kill -- "-$pid"
wait "$pid" 2>/dev/null
pid=
kill "$bus"
bus=
echo "the browser the About link opens gets the session's bus and input method back"

# The display's root window naming an accessibility bus that never answers, beside a working
# session bus of the test's own (the bridge reads the property only then).
socket=$work/bus-root
fake_bus "$socket" silent
# A client that stays keeps the server from resetting, which would drop the property.
xprop -root -spy >/dev/null 2>&1 &
holder=$!
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "unix:path=$socket"
setsid dbus-run-session -- "$program" >/dev/null 2>"$work/err" &
pid=$!
shows_window "a silent bus on the display"
xprop -root -remove AT_SPI_BUS
kill "$holder"
grep -q "^veltor: the accessibility bus the display names (AT_SPI_BUS=unix:path=$socket) does not answer" "$work/err" ||
    fail "a silent bus on the display: the program did not say so: $(cat "$work/err")"
kill "$bus"
bus=
echo "a silent bus named by the display: the window shows, and the program says the bus does not answer"

# No session bus: nothing is started for the game. What the program starts inherits a mark in
# its environment, so that the buses of other programs on this machine, which come and go,
# are not counted.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mark=VELTOR_TEST_RUN=$work
env "$mark" setsid "$program" >/dev/null 2>"$work/err" &
pid=$!
shows_window "no session bus"
grep -q '^veltor:' "$work/err" && fail "no session bus: the program said $(grep '^veltor:' "$work/err")"
for started in $(pgrep -x 'dbus-launch|dbus-daemon'); do
    if tr '\0' '\n' <"/proc/$started/environ" 2>/dev/null | grep -qxF "$mark"; then
        what=$(ps -o args= -p "$started")
        kill "$started"
        fail "no session bus: a bus was started for the game: $what"
    fi
done
echo "no session bus: the window shows, quietly, and no bus is started for it"
