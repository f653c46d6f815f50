#!/usr/bin/env bash
# The program on a real Wayland compositor, headless weston: the first frame shows the fresh
# board, the toplevel's app id is the desktop id, and the About dialog's toplevel has the
# game window's as its parent; then the compositor goes away under the program. No input is
# sent: weston's headless back end has no seat that a test could drive.
#   weston.sh PROGRAM ABOUT_TEST_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../x11/lib.sh"
. "$(dirname "$0")/lib.sh"
program=$1 about_test=$2
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=veltor-test QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=1
unset DISPLAY
# Qt's Wayland plugin leaves protocol objects for the process's end to free, some of them
# allocated by plugins already unloaded then, which LeakSanitizer cannot name and so cannot be
# told to ignore. The program's own leaks are checked in the X11 and offscreen runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# --debug lets a client other than weston's own take screenshots.
start_compositor weston "$WAYLAND_DISPLAY" "$work/weston.log" \
    weston --backend=headless-backend.so --use-pixman --idle-time=0 --width=1024 --height=768 \
    --socket="$WAYLAND_DISPLAY" --debug

# shoot: a screenshot of the whole output; prints its path.
shoot() {
    local dir
    dir=$(mktemp -d -p "$work")
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1)
    ls "$dir"/*.png 2>/dev/null | head -n 1
}

WAYLAND_DEBUG=1 "$program" 2>"$work/program.log" &
pid=$!
wait_for_board "$work/program.log"
by=$((by - 1))  # the teal starts below the board's black frame
colour() {
    convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
[ "$(colour $((bx + 165)) $((by + 165)))" = 008080 ] || fail "no teal at the board's centre"
[ "$(colour $((bx + 30)) $((by + 15)))" = 00FF00 ] || fail "the opening link is missing"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.veltor.Veltor")' "$work/program.log" ||
    fail "the toplevel's app id is not the desktop id: $(grep -o 'set_app_id([^)]*)' "$work/program.log")"
kill "$pid"
wait "$pid" 2>/dev/null
pid=

WAYLAND_DEBUG=1 "$about_test" >"$work/about.out" 2>"$work/about.log" ||
    fail "the About test failed: $(cat "$work/about.out")"
game=$(sed -n 's/.*-> xdg_toplevel@\([0-9]*\)\.set_title("Veltor ").*/\1/p' "$work/about.log" | head -n 1)
about=$(sed -n 's/.*-> xdg_toplevel@\([0-9]*\)\.set_title("About").*/\1/p' "$work/about.log" | head -n 1)
[ -n "$game" ] && [ -n "$about" ] || fail "the protocol log names no game or About toplevel"
grep -q -- "-> xdg_toplevel@$about\.set_parent(xdg_toplevel@$game)" "$work/about.log" ||
    fail "the About toplevel @$about was not given the game's @$game as parent"
echo "weston: board at ($bx, $by), app id and the About dialog's parent as they should be"

# The compositor goes away mid-game: status 1, the program's own line last.
"$program" 2>"$work/lost.log" &
pid=$!
wait_for_board "$work/lost.log"
kill "$compositor"
wait "$compositor" 2>/dev/null
expect_end "weston killed" "the connection to the display was lost" "$work/lost.log"
