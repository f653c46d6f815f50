# shellcheck shell=bash
# Helpers for tests that drive the real program in an X server (run under own_display.sh); the
# Wayland test uses fail and expect_end.
# Waits poll the screen until a deadline instead of sleeping for a guessed time.
# shellcheck source=displays.sh
. "$(dirname "${BASH_SOURCE[0]}")/displays.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Free positions in ascending order, as board pixels "X,Y", fill the board in 20 moves; the
# computer's chain is complete only with the 20th, so a game ends with exactly one win message.
# shellcheck disable=SC2034 # for the sourcing tests
FILLING_MOVES="90,30 150,30 210,30 270,30 30,90 150,90 210,90 270,90 60,120 90,150
    210,150 270,150 60,180 120,180 150,210 270,210 60,240 120,240 180,240 210,270"

# find_window CAPTION [SECONDS]: prints the id of the window with exactly that caption.
find_window() {
    local caption=$1 deadline=$((SECONDS + ${2:-20})) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# window_gone ID [SECONDS]: waits until the window is no longer shown.
window_gone() {
    local id=$1 deadline=$((SECONDS + ${2:-20}))
    while [ $SECONDS -lt $deadline ]; do
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$id" || return 0
        sleep 0.05
    done
    return 1
}

# pixel X Y: the screen colour at (X, Y) as RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}

# wait_for_pixel X Y RRGGBB [SECONDS]
wait_for_pixel() {
    local deadline=$((SECONDS + ${4:-20})) seen
    while [ $SECONDS -lt $deadline ]; do
        seen=$(pixel "$1" "$2")
        [ "$seen" = "$3" ] && return 0
        sleep 0.05
    done
    echo "pixel ($1, $2) is $seen, not $3" >&2
    return 1
}

# window_origin ID: prints "X Y", the window's top-left corner on the screen.
window_origin() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# window_size ID: prints "WIDTH HEIGHT".
window_size() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}'
}

# count_windows: how many of the program's windows are shown, menus included.
count_windows() {
    xdotool search --onlyvisible --classname veltor 2>/dev/null | wc -l
}

# wait_for_more_windows N [SECONDS]: waits until more than N of them are shown.
wait_for_more_windows() {
    local deadline=$((SECONDS + ${2:-20}))
    while [ $SECONDS -lt $deadline ]; do
        [ "$(count_windows)" -gt "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# chord MODIFIER KEY: the modifier held around the key for a moment, as a person holds it. Sent
# as one quick chord on a loaded machine, a menu's Alt shortcut now and then reached the menu
# bar and still left the menu closed.
chord() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool key "$2"
    sleep 0.1
    xdotool keyup "$1"
}

# exit_by_menu WINDOW PID: File > Exit by Alt+F, E; fails unless the program then ends with
# exit status 0.
exit_by_menu() {
    local id=$1 pid=$2 before deadline status
    xdotool windowfocus --sync "$id"
    before=$(count_windows)
    chord alt f
    wait_for_more_windows "$before" || fail "Alt+F did not open the File menu"
    xdotool key e
    deadline=$((SECONDS + 60))
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && fail "File > Exit did not end the program"
    wait "$pid"
    status=$?
    trap - EXIT
    [ $status -eq 0 ] || fail "exit status $status"
}

# start_game PROGRAM: starts the program at scale 1 and waits for its board. Sets pid, id
# (the game window) and bx, by (the board's top-left pixel on the screen).
start_game() {
    local wx wy ww wh
    "$1" &
    pid=$!
    trap 'kill $pid 2>/dev/null' EXIT
    id=$(find_window "Veltor ") || fail "no window captioned 'Veltor '"
    read -r wx wy < <(window_origin "$id")
    read -r ww wh < <(window_size "$id")
    [ "$ww" -eq 310 ] || fail "window is $ww pixels wide, not 310"
    # The client area is 310 x 320 below the menu bar, the board at (5, 13) in it.
    bx=$((wx + 5))
    by=$((wy + wh - 320 + 13))
    wait_for_pixel $((bx + 15)) $((by + 15)) 008080 || fail "the teal board never showed"
    wait_for_pixel $((bx + 30)) $((by + 30)) 00FF00 || fail "the opening link is missing"
}

# expect_end WHAT WORDS ERRORS: the program (pid; its error output in the file ERRORS) ends
# within 20 s with status 1, not by a signal, and its last line starts "veltor: " and holds
# WORDS. Clears pid.
expect_end() {
    local what=$1 words=$2 errors=$3 deadline=$((SECONDS + 20)) status last
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && fail "$what: the program did not end"
    wait "$pid"
    status=$?
    pid=
    last=$(grep -v '^QStandardPaths' "$errors" | tail -n 1)
    [ $status -eq 1 ] || fail "$what: status $status, not 1 ($last)"
    case $last in
        "veltor: "*"$words"*) ;;
        *) fail "$what: the last line is '$last'" ;;
    esac
    echo "$what: status 1: $last"
}
