#!/usr/bin/env bash
# When the display goes away, refuses the program or cannot show colours, the program says so
# in one line of its own, the last it prints, and ends with status 1, never by a signal.
# Each case runs on an X server of its own, started and stopped here by process id.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
ulimit -c 0
# The program is cut off mid-run here; what it still holds then is not a leak to report.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
server=
trap 'kill ${pid:-} ${server:-} 2>/dev/null; rm -rf "$work"' EXIT

# start_server DEPTH [XVFB OPTION...]: an Xvfb of its own; sets DISPLAY and server.
start_server() {
    local depth=$1 number
    shift
    Xvfb -displayfd 3 -screen 0 "1024x768x$depth" -nolisten tcp "$@" 3>"$work/display" \
        >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 200); do
        number=$(cat "$work/display" 2>/dev/null)
        [ -n "$number" ] && break
        sleep 0.05
    done
    [ -n "$number" ] || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
}

# The display goes away in the middle of a game, during a hover sweep, with About up and with
# the win message up.
for state in mid-game sweep about win; do
    start_server 24
    "$program" 2>"$work/err" &
    pid=$!
    id=$(find_window "Veltor ") || fail "no game window"
    read -r wx wy < <(window_origin "$id")
    read -r ww wh < <(window_size "$id")
    bx=$((wx + 5)) by=$((wy + wh - 320 + 13))
    wait_for_pixel $((bx + 30)) $((by + 30)) 00FF00 || fail "the board never showed"
    xdotool mousemove $((bx + 150)) $((by + 90)) click 1
    wait_for_pixel $((bx + 135)) $((by + 90)) FF0000 || fail "the move did not show"
    case $state in
        sweep)
            for x in $(seq 10 7 290); do
                xdotool mousemove $((bx + x)) $((by + x)) 2>/dev/null
            done &
            # The server goes while the pointer is on its way.
            for _ in $(seq 500); do
                x=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^X=//p')
                [ "${x:-0}" -ge $((bx + 40)) ] && break
                sleep 0.01
            done
            ;;
        about)
            xdotool windowfocus --sync "$id"
            before=$(count_windows)
            chord alt h
            wait_for_more_windows "$before" || fail "Alt+H did not open the Help menu"
            xdotool key a
            find_window "About" >/dev/null || fail "About did not open"
            ;;
        win)
            for n in 11 15 24 33; do
                xdotool mousemove $((bx + 30 * ((2 * (n - 1)) % 9 + 1))) \
                    $((by + 30 * ((2 * (n - 1)) / 9 + 1))) click 1
            done
            find_window "I win" >/dev/null || fail "no win message"
            ;;
    esac
    stop_server
    expect_end "the X server killed, $state" "connection to the display was lost" "$work/err"
done

# A display that refuses the program: it lacks the server's cookie.
printf 'add :0 MIT-MAGIC-COOKIE-1 %s\n' "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" |
    xauth -f "$work/cookie" -q 2>/dev/null
start_server 24 -auth "$work/cookie"
XAUTHORITY=$work/nothing "$program" 2>"$work/err" &
pid=$!
expect_end "a display that refuses the program" "did not accept the connection" "$work/err"
stop_server

# A display of 256 colours.
start_server 8
"$program" 2>"$work/err" &
pid=$!
expect_end "a depth-8 display" "bits per pixel" "$work/err"
stop_server
