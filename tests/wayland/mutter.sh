#!/usr/bin/env bash
# The real program under GNOME's own compositor, mutter, nested in an X server of the test's
# own (run under tests/x11/own_display.sh and dbus-run-session), where Qt draws the title bars: a launch id
# passed the X11 way, as GNOME passes it, is spent on the game window's activation request,
# which ends the shell's "starting" notice; a click on the title bar's maximise button leaves
# the window where it was and the game plays on to the win message, whose caption is whole.
# Input goes through the X server to mutter's nested output window at the screen's corner.
#
#   mutter.sh PROGRAM [LOCALE_DIR LOCALE CAPTION]
#
# With a locale (from LOCALE_DIR, which the locales test generates), the program runs in that
# language, and the win message's caption is CAPTION.
set -uo pipefail
. "$(dirname "$0")/../x11/lib.sh"
. "$(dirname "$0")/lib.sh"
program=$1
caption=${4:-I win}
language=()
[ $# -ge 3 ] && language=(LOCPATH="$2" LC_ALL="$3" LANGUAGE=)
private_runtime
start_compositor mutter "$socket" "$work/mutter.log" \
    mutter --nested --wayland --no-x11 --wayland-display="$socket"

id=veltor-launch-$$
env -u XDG_ACTIVATION_TOKEN "${language[@]}" DESKTOP_STARTUP_ID="$id" WAYLAND_DISPLAY="$socket" \
    WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$program" 2>"$work/program.log" &
pid=$!

# wait_in_log PATTERN WHAT: until the program's protocol log holds PATTERN; fails with WHAT
# after 20 s, or at once if the program ends.
wait_in_log() {
    local deadline=$((SECONDS + 20))
    until grep -q -- "$1" "$work/program.log"; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/program.log" | tail -n 3)"
        [ $SECONDS -lt $deadline ] || fail "$2"
        sleep 0.05
    done
}

# stamp PATTERN: the time, in the protocol log's milliseconds, of the first line with PATTERN.
stamp() { grep -m 1 -- "$1" "$work/program.log" | sed 's/^\[ *\([0-9.]*\)\].*/\1/'; }

activation="xdg_activation_v1@[0-9]*\.activate(\"$id\", wl_surface@"
wait_in_log "$activation" "no activation request with the launch id was sent"
# Within a second of the first frame.
gap=$(awk -v f="$(stamp '-> wl_surface@[0-9]*\.attach(wl_buffer@')" -v a="$(stamp "$activation")" \
    'BEGIN { if (f != "") printf "%.1f", a - f }')
awk -v g="$gap" 'BEGIN { exit !(g != "" && g <= 1000) }' ||
    fail "the activation request came ${gap:-?} ms after the first frame"
echo "mutter: the launch id was spent on the game window's activation, $gap ms after the first frame"

# shoot: a screenshot of the X screen, mutter's output in its corner; prints its path.
shoot() {
    local png
    png=$(mktemp -p "$work" --suffix=.png)
    import -window root "$png" 2>/dev/null && echo "$png"
}

# press X Y: a click that mutter's nested back end sees: after a jump the pointer moves on
# by one pixel before the button goes down.
press() {
    xdotool mousemove "$1" "$2" mousemove_relative 1 0 click 1
}

wait_for_board "$work/program.log"
read -r x y < <(echo "$((bx - 1)) $((by - 1))")  # the board's black frame
# Qt's title bar has its maximise button 268 px right of and 48 px above the board's corner.
press $((x + 268)) $((y - 48))
wait_in_log 'xdg_toplevel@[0-9]*\.set_maximized()' "the click missed the maximise button"
wait_in_log 'xdg_toplevel@[0-9]*\.unset_maximized()' "the maximised state was kept"
deadline=$((SECONDS + 5))
until wait_for_board "$work/program.log" && [ "$((bx - 1)) $((by - 1))" = "$x $y" ]; do
    [ $SECONDS -lt $deadline ] || fail "the board moved from ($x, $y) to ($((bx - 1)), $((by - 1)))"
done
echo "mutter: maximise was asked for and taken back; the board stays at ($x, $y)"

for m in $FILLING_MOVES; do
    press $((x + ${m%,*})) $((y + ${m#*,}))
done
wait_in_log "xdg_toplevel@[0-9]*\\.set_title(\"$caption\")" "no win message after a full board"
# The message's window is the one of the window colour beside the game window, which spans
# 316 x 372 from 8 px left of and 62 px above the board. Its caption lies between the icon
# (35 px from the left) and the buttons (77 px from the right), centred over the window.
sleep 1
shot=$(shoot)
message=$(convert "$shot" -fill white -opaque '#EFEFEF' -fill black +opaque white \
    -draw "rectangle $((x - 8)),$((y - 62)) $((x + 307)),$((y + 309))" \
    -define connected-components:verbose=true -define connected-components:area-threshold=2000 \
    -connected-components 4 null: | awk '/255,255,255/ {print $2; exit}')
read -r mw _ mx my < <(echo "$message" | sed 's/[x+]/ /g')
[ -n "${mw:-}" ] || fail "no win message beside the game window"
room=$((mw - 35 - 77))
read -r iw _ ix _ < <(convert "$shot" -crop "${room}x30+$((mx + 35))+$my" +repage \
    -colorspace gray -threshold 50% -format '%@' info: | sed 's/[x+]/ /g')
centre=$((35 + ix + iw / 2))
[ $((ix + iw)) -lt "$room" ] && [ $((centre - mw / 2)) -le 3 ] && [ $((mw / 2 - centre)) -le 3 ] ||
    fail "the win message's caption is cut: ${iw} px of ink at $((35 + ix)) in a ${mw} px window"
echo "mutter: the game played on to the win message; its caption '$caption' is whole in ${mw} px"
