#!/usr/bin/env bash
# The program under a real window manager (run under tests/x11/own_display.sh): the frame is centred, the
# window's class is the desktop entry's, startup notification is completed, the About dialog
# is the game window's transient at (195, 99), the board heals when the window is restored,
# and the win message's going repaints only the part of the board it covered.
#   window_manager.sh openbox|xfwm4 PROGRAM DESKTOP_ENTRY
set -uo pipefail
. "$(dirname "$0")/lib.sh"
manager=$1 program=$2 entry=$3
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
work=$(mktemp -d)

case $manager in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $manager" ;;
esac
wm=$!
xev -root -event property >"$work/root-events" 2>&1 &
watcher=$!
cleanup() {
    kill "${pid:-}" "$watcher" "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The program's startup message can come within milliseconds of its start, so the watcher
# has to be listening before the program starts: it is, once it reports a change of our own.
deadline=$((SECONDS + 20))
until grep -q '_VELTOR_WATCHER_READY' "$work/root-events"; do
    [ $SECONDS -lt $deadline ] || fail "the root window's events could not be watched"
    xprop -root -f _VELTOR_WATCHER_READY 8s -set _VELTOR_WATCHER_READY yes
    sleep 0.05
done
deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || fail "$manager did not start"
    sleep 0.05
done

# frame_corner ID: the top-left corner of the window's frame on the screen, as "X Y".
frame_corner() {
    local x y left top
    read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
    read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((y - top))
}

# within_one A B: whether A and B differ by at most one.
within_one() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }

DESKTOP_STARTUP_ID="veltor-test-$$_TIME0" "$program" &
pid=$!
id=$(find_window "Veltor ") || fail "no window captioned 'Veltor '"
read -r ww wh < <(window_size "$id")
read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r fx fy < <(frame_corner "$id")
read -r sw sh < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
outer_w=$((ww + left + right)) outer_h=$((wh + top + bottom))
within_one "$fx" $(((sw - outer_w) / 2)) && within_one "$fy" $(((sh - outer_h) / 2)) ||
    fail "the frame ${outer_w}x$outer_h is at ($fx, $fy), not centred on the ${sw}x$sh screen"
echo "$manager: frame ${outer_w}x$outer_h at ($fx, $fy)"

class=$(xprop -id "$id" WM_CLASS | sed 's/.*", "//; s/"$//')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] && [ "$class" = "$wanted" ] ||
    fail "WM_CLASS class is '$class', the desktop entry's StartupWMClass '$wanted'"
deadline=$((SECONDS + 20))
until grep -q '_NET_STARTUP_INFO_BEGIN' "$work/root-events"; do
    [ $SECONDS -lt $deadline ] || fail "the startup notification was never completed"
    sleep 0.05
done

bx=$((fx + left + 5))
by=$((fy + top + wh - 320 + 13))
wait_for_pixel $((bx + 15)) $((by + 15)) 008080 || fail "the teal board never showed"

# keeps_its_size ID WHAT: a full-screen request (a window manager's key or menu) is taken back
# at once, where the window manager grants it: the program clears the state, and the window
# keeps its size and place. A request for "above" after it shows when the window manager has
# dealt with the first.
keeps_its_size() {
    local before after spy deadline
    before="$(window_origin "$1") $(window_size "$1")"
    : >"$work/states"
    xprop -spy -id "$1" _NET_WM_STATE >"$work/states" 2>/dev/null &
    spy=$!
    wmctrl -i -r "$1" -b add,fullscreen && wmctrl -i -r "$1" -b add,above ||
        fail "wmctrl could not ask for full screen"
    deadline=$((SECONDS + 10))
    until tail -n 1 "$work/states" | grep -q ABOVE && tail -n 1 "$work/states" | grep -vq FULLSCREEN; do
        [ $SECONDS -lt $deadline ] ||
            fail "$2: full screen was not taken back: $(tr '\n' ' ' <"$work/states")"
        sleep 0.05
    done
    kill "$spy" 2>/dev/null
    wmctrl -i -r "$1" -b remove,above
    after="$(window_origin "$1") $(window_size "$1")"
    [ "$after" = "$before" ] || fail "$2: after full screen it is at $after, not $before"
}
keeps_its_size "$id" "the game window"

# Help > About: the dialog is the game window's transient and its frame is at (195, 99).
xdotool windowfocus --sync "$id"
chord alt h
wait_for_more_windows 1 || fail "Alt+H did not open the Help menu"
xdotool key a
about=$(find_window About) || fail "Alt+H, A did not show the About dialog"
transient=$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
[ $((transient)) -eq $((id)) ] || fail "About is transient for $transient, not the game window $id"
read -r ax ay < <(frame_corner "$about")
[ "$ax $ay" = "195 99" ] || fail "the About dialog's frame is at ($ax, $ay), not (195, 99)"
keeps_its_size "$about" "the About dialog"
xdotool key Return
window_gone "$about" || fail "Enter did not close the About dialog"

# A hover sweep over every position leaves each wipe's broken grid line and the last
# preview (position 41, from (240, 270) to (300, 270)) on the board.
sweep() {
    local n x y
    for n in $(seq 1 41); do
        x=$((30 * ((2 * (n - 1)) % 9 + 1))) y=$((30 * ((2 * (n - 1)) / 9 + 1)))
        xdotool mousemove $((bx + x)) $((by + y))
    done
}
sweep
wait_for_pixel $((bx + 255)) $((by + 270)) FF0000 || fail "the last preview did not show"
wait_for_pixel $((bx + 150)) $((by + 89)) 008080 || fail "the wipe of position 12 broke no line"
xdotool windowminimize --sync "$id"
xdotool windowactivate "$id" 2>/dev/null
wait_for_pixel $((bx + 150)) $((by + 89)) 000000 || fail "the board did not heal when restored"
wait_for_pixel $((bx + 255)) $((by + 270)) 000000 || fail "the last preview outlived the restore"

# The computer wins after 11, 15, 24 and 33; while its message is up the board is shot, and
# after it goes only the part it covered is drawn again, from the tables.
sweep
wait_for_pixel $((bx + 255)) $((by + 270)) FF0000 || fail "the second sweep did not show"
for n in 11 15 24 33; do
    x=$((30 * ((2 * (n - 1)) % 9 + 1))) y=$((30 * ((2 * (n - 1)) / 9 + 1)))
    xdotool mousemove $((bx + x)) $((by + y)) click 1
done
box=$(find_window "I win") || fail "no win message after the 4th move"
wait_for_pixel $((bx + 30)) $((by + 285)) 00FF00 || fail "the winning link is not on the board"
import -window root -crop "300x300+$bx+$by" +repage "$work/under.png"
read -r mx my < <(frame_corner "$box")
read -r mw mh < <(window_size "$box")
read -r mleft mright mtop mbottom < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
mw=$((mw + mleft + mright)) mh=$((mh + mtop + mbottom))
# A grid line that a wipe broke beside a free position, under the message.
gap=
for n in $(seq 2 41); do
    # The four moves above and the computer's answers to them.
    taken=" 10 11 15 19 24 28 33 37 "
    case $taken in *" $n "*) continue ;; esac
    r=$(((2 * (n - 1)) / 9)) x=$((30 * ((2 * (n - 1)) % 9 + 1))) y=$((30 * (r + 1)))
    if [ $((r % 2)) -eq 0 ]; then y=$((y - 1)); else x=$((x - 1)); fi
    if [ $((bx + x)) -gt "$mx" ] && [ $((bx + x)) -lt $((mx + mw - 1)) ] &&
        [ $((by + y)) -gt "$my" ] && [ $((by + y)) -lt $((my + mh - 1)) ]; then
        gap="$x $y"
        break
    fi
done
[ -n "$gap" ] || fail "the win message covers no broken grid line"
xdotool windowfocus --sync "$box"
xdotool key Return
window_gone "$box" || fail "Enter did not close the win message"
read -r gx gy <<<"$gap"
wait_for_pixel $((bx + gx)) $((by + gy)) 000000 || fail "the uncovered board was not repainted"
import -window root -crop "300x300+$bx+$by" +repage "$work/after.png"
cover="rectangle $((mx - bx)),$((my - by)) $((mx - bx + mw - 1)),$((my - by + mh - 1))"
for shot in under after; do
    convert "$work/$shot.png" -fill magenta -draw "$cover" "$work/$shot-outside.png"
done
changed=$(compare -metric AE "$work/under-outside.png" "$work/after-outside.png" null: 2>&1)
[ "$changed" = 0 ] || fail "$changed board pixels outside the win message changed when it went"

exit_by_menu "$id" "$pid"
echo "$manager: window manager test passed"
