#!/usr/bin/env bash
# When the display goes away (during the start too), refuses the program or cannot show
# colours, the program says so in one line of its own, the last it prints, and ends with
# status 1, never by a signal.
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
trap 'kill ${pid:-} ${server:-} ${tcp:-} ${mover:-} 2>/dev/null; rm -rf "$work"' EXIT

# start_server DEPTH [XVFB OPTION...]: an Xvfb of its own; sets DISPLAY and server. It does not
# reset when its last client leaves: a server that resets refuses whoever connects in that
# moment, and this script's own xdotool calls come and go while the program starts.
start_server() {
    local depth=$1
    shift
    start_own_xvfb "$work" -screen 0 "1024x768x$depth" -noreset "$@" || fail "Xvfb did not start"
    server=$own_xvfb
}

# tcp_connected PORT: whether a connection to PORT on this host is established.
tcp_connected() {
    awk -v port="$(printf '%04X' "$1")" '$3 ~ ":" port "$" && $4 == "01" { found = 1 }
        END { exit !found }' /proc/net/tcp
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
    id=$(find_window "Veltor ") || fail "$state: no game window: $(tail -n 3 "$work/err")"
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
            mover=$!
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
    # The pointer's mover ends with its server, before the next server takes the number.
    if [ -n "${mover:-}" ]; then
        kill "$mover" 2>/dev/null
        wait "$mover" 2>/dev/null
        mover=
    fi
    expect_end "the X server killed, $state" "connection to the display was lost" "$work/err"
done

# expect_lost_start WHAT: the program (pid) ends as expect_end says, its line saying that the
# display refused it (gone before it connected) or was lost.
expect_lost_start() {
    expect_end "$1" "" "$work/err" >/dev/null
    grep -v '^QStandardPaths' "$work/err" | tail -n 1 |
        grep -Eq 'did not accept the connection|was lost' ||
        fail "$1: the program said: $(tail -n 1 "$work/err")"
}

# game_starts WHAT: the program (pid) shows its game window, and is then ended.
game_starts() {
    find_window "Veltor " >/dev/null || fail "$1: no game window: $(cat "$work/err")"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=
}

# The server killed at moments all through the program's start, before, during and after
# Qt's connection set-up (where Qt once read the server's description it never got): the
# program says the display refused it or was lost, and never ends by a signal.
runs=0
for _ in 1 2; do
    for delay in $(seq 0 0.001 0.03); do
        start_server 24
        "$program" 2>"$work/err" &
        pid=$!
        sleep "$delay"
        stop_server
        expect_lost_start "the X server killed ${delay} s into the start"
        runs=$((runs + 1))
    done
done
echo "the X server killed at $runs moments of the start: each time status 1 and a line of the program's"

# A SIGSEGV sent to the program during the same start, with its server alive, is a crash
# that stays one: the program ends by it (or by the sanitizers' report of it), and never
# calls it a lost display or plays on.
start_server 24
program_file=$(readlink -f "$program")
for delay in $(seq 0 0.002 0.03); do
    "$program" 2>"$work/err" &
    pid=$!
    # From the moment the program runs: a signal that came before, to the shell forked to
    # start it, would be that shell's, which runs this script's exit trap (the server and the
    # work folder gone).
    until [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program_file" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before a SIGSEGV was sent"
    done
    sleep "$delay"
    kill -SEGV "$pid"
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    # A sanitizer's report of the crash symbolizes its stack, which on a loaded machine can
    # take longer: a program writing one is ending, not playing on.
    if kill -0 "$pid" 2>/dev/null && ! grep -q "AddressSanitizer" "$work/err"; then
        fail "a SIGSEGV sent ${delay} s into the start was swallowed: the game played on ($(tail -n 2 "$work/err"))"
    fi
    wait "$pid"
    status=$?
    pid=
    [ "$status" -ne 0 ] || fail "a SIGSEGV sent ${delay} s into the start ended it with status 0"
    if grep -q 'was lost\|did not accept' "$work/err"; then
        fail "a SIGSEGV sent ${delay} s into the start was called: $(tail -n 1 "$work/err")"
    fi
done
stop_server
echo "a SIGSEGV sent at 16 moments of the start: each time a crash, never a lost display"

# The same at exact points of the X protocol: the display relayed by cut_display.py, which
# ends every connection once the server has sent a given number of bytes. A first run finds
# how many the server sends by the time the window has shown; then the cut comes at points
# all through them. The relay is another display number, for which the server's cookie is
# not written: the server admits any client (-ac).
start_server 24 -ac
real=${DISPLAY#:}
# cut_at BYTES [SECONDS]: the program on a display cut after BYTES; sets pid and, once the
# cut came, sent.
cut_at() {
    coproc relay { /usr/bin/python3 "$(dirname "$0")/cut_display.py" "$real" "$@"; }
    local number
    read -r number <&"${relay[0]}"
    DISPLAY=":$number" "$program" 2>"$work/err" &
    pid=$!
    read -r sent <&"${relay[0]}"
    # shellcheck disable=SC2154 # coproc sets relay_PID
    wait "$relay_PID" 2>/dev/null
}
cut_at 1000000000 3
expect_end "the relayed display gone after the window showed" "was lost" "$work/err" >/dev/null
total=$sent
for part in 0 1 2 3 5 8 $(seq 10 10 990); do
    bytes=$((total * part / 1000))
    cut_at "$bytes"
    expect_lost_start "the display cut after $bytes bytes"
done
stop_server
echo "the display cut at 105 points of the $total bytes its server sends as the game starts:" \
    "each time status 1 and a line of the program's"

# A server that takes connections and answers none (stopped): the start ends within
# seconds with a line that says so. One stopped for a second only is waited for.
start_server 24
kill -STOP "$server"
"$program" 2>"$work/err" &
pid=$!
expect_end "a stopped X server" "takes connections but does not answer them" "$work/err"
kill -CONT "$server"
kill -STOP "$server"
"$program" 2>"$work/err" &
pid=$!
sleep 1
kill -CONT "$server"
game_starts "a server stopped for a second"
stop_server
echo "a stopped X server: a line within seconds; one stopped for a second: the game starts"

# Over TCP: a display that takes the connection and never answers, and one whose host drops
# the packets, each end the start within 5 s with a line; one that answers starts the game.
for mode in silent dropping; do
    /usr/bin/python3 "$(dirname "$0")/silent_tcp.py" "$mode" "$work/tcp-$mode" &
    tcp=$!
    while [ ! -e "$work/tcp-$mode" ] && kill -0 "$tcp" 2>/dev/null; do sleep 0.02; done
    started=$SECONDS
    DISPLAY="127.0.0.1:$(cat "$work/tcp-$mode")" "$program" 2>"$work/err" &
    pid=$!
    expect_end "a $mode display over TCP" "did not answer within 4 s" "$work/err"
    kill "$tcp"
    wait "$tcp" 2>/dev/null
    tcp=
    [ $((SECONDS - started)) -le 5 ] || fail "a $mode display over TCP took $((SECONDS - started)) s"
done
# This server resets when its last client leaves, as an X server does by default: the
# program's first question, asked before Qt connects, must not leave it alone in that moment.
# The script's own calls wait until the program is connected, so that no reset comes of them.
start_own_xvfb "$work" -screen 0 1024x768x24 -listen tcp -ac || fail "Xvfb did not start"
server=$own_xvfb
DISPLAY="127.0.0.1${DISPLAY}" "$program" 2>"$work/err" &
pid=$!
until tcp_connected $((6000 + ${DISPLAY#:})); do
    kill -0 "$pid" 2>/dev/null || fail "a display over TCP that answers: $(cat "$work/err")"
    sleep 0.01
done
game_starts "a display over TCP that answers"
stop_server
echo "a display over TCP that answers: the game starts"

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
