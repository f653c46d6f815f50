#!/usr/bin/env bash
# A whole run of the program: start, 50 games played until the board is full, the About
# dialog shown 10 times, File > Exit. Under the sanitizer build, LeakSanitizer checks at exit
# that nothing of the program's own leaked; any report makes the exit status non-zero.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

start_game "$program"

for game in $(seq 1 50); do
    presses=()
    for m in $FILLING_MOVES; do
        presses+=(mousemove $((bx + ${m%,*})) $((by + ${m#*,})) mousedown 1 mouseup 1)
    done
    xdotool "${presses[@]}"
    box=$(find_window "I win") || fail "game $game: no win message"
    xdotool windowfocus --sync "$box" key Return
    window_gone "$box" || fail "game $game: the win message did not close"
    xdotool windowfocus --sync "$id"
    before=$(count_windows)
    chord alt f
    wait_for_more_windows "$before" || fail "game $game: no File menu"
    xdotool key n
    wait_for_pixel $((bx + 165)) $((by + 90)) 000000 || fail "game $game: New Game left the board"
done

for showing in $(seq 1 10); do
    xdotool windowfocus --sync "$id"
    before=$(count_windows)
    chord alt h
    wait_for_more_windows "$before" || fail "showing $showing: no Help menu"
    xdotool key a
    about=$(find_window "About") || fail "showing $showing: no About dialog"
    xdotool windowfocus --sync "$about" key Return
    window_gone "$about" || fail "showing $showing: the About dialog did not close"
done

exit_by_menu "$id" "$pid"
echo "50 games, 10 About showings, exit status 0"
