#!/usr/bin/env bash
# The built program in a real X11 window: one move shows both links on the screen, then
# Alt+F, E ends it with exit status 0.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

start_game "$program"

# Position 12, at board pixel (150, 90); the computer answers with 16.
xdotool mousemove $((bx + 150)) $((by + 90)) click 1
wait_for_pixel $((bx + 135)) $((by + 90)) FF0000 || fail "the human's link did not appear"
wait_for_pixel $((bx + 100)) $((by + 120)) 00FF00 || fail "the computer's reply did not appear"

exit_by_menu "$id" "$pid"
echo "smoke test passed"
