#!/usr/bin/env bash
# The built program in a real X11 window: one move shows both links on the screen, then
# Alt+F, E ends it with exit status 0.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
id=$(find_window "Veltor ") || fail "no window captioned 'Veltor '"
read -r wx wy < <(window_origin "$id")
read -r ww wh < <(window_size "$id")
[ "$ww" -eq 310 ] || fail "window is $ww pixels wide, not 310"
menu=$((wh - 320))
bx=$((wx + 5))
by=$((wy + menu + 13))
wait_for_pixel $((bx + 15)) $((by + 15)) 008080 || fail "the teal board never showed"
wait_for_pixel $((bx + 30)) $((by + 30)) 00FF00 || fail "the opening link is missing"

# Position 12, at board pixel (150, 90); the computer answers with 16.
xdotool mousemove $((bx + 150)) $((by + 90)) click 1
wait_for_pixel $((bx + 135)) $((by + 90)) FF0000 || fail "the human's link did not appear"
wait_for_pixel $((bx + 100)) $((by + 120)) 00FF00 || fail "the computer's reply did not appear"

exit_by_menu "$id" "$pid"
echo "smoke test passed"
