#!/usr/bin/env bash
# Sessions that cannot show the board end the program at once with one line of its own that
# names the cause, and status 1: no hang, no crash, no core. Run on an X server of its own of
# 1280 x 1024 (tests/x11/own_display.sh).
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'kill ${pid:-} 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/fifo"
# Each row: the environment, then the words the program's last line must hold.
while IFS='|' read -r settings words; do
    [ -n "$settings" ] || continue
    # shellcheck disable=SC2086 # the settings are words of their own
    env $settings "$program" >/dev/null 2>"$work/err" &
    pid=$!
    expect_end "$settings" "$words" "$work/err"
done <<ROWS
QT_SCALE_FACTOR=0|QT_SCALE_FACTOR=0 cannot show the board
QT_SCALE_FACTOR=nan|QT_SCALE_FACTOR=nan cannot show the board
QT_SCALE_FACTOR=inf|QT_SCALE_FACTOR=inf cannot show the board
QT_SCALE_FACTOR=-1|QT_SCALE_FACTOR=-1 cannot show the board
QT_SCALE_FACTOR=0.0001|QT_SCALE_FACTOR=0.0001 cannot show the board
QT_SCALE_FACTOR=10000|QT_SCALE_FACTOR=10000 cannot show the board
QT_SCALE_FACTOR=1e400|QT_SCALE_FACTOR=1e400 cannot show the board
QT_SCALE_FACTOR=abc|QT_SCALE_FACTOR=abc cannot show the board
QT_SCALE_FACTOR=0x10|QT_SCALE_FACTOR=0x10 cannot show the board
QT_SCALE_FACTOR=0x1p3|QT_SCALE_FACTOR=0x1p3 cannot show the board
QT_SCALE_FACTOR=16|larger than the 80 x 64 the screen offers at that scale (QT_SCALE_FACTOR=16)
QT_SCALE_FACTOR=5|at scale 5, larger than the 256 x 205 the screen offers at that scale (QT_SCALE_FACTOR=5)
QT_FONT_DPI=10000|the screen's scale 104.167 (QT_FONT_DPI=10000)
QT_USE_PHYSICAL_DPI=1 QT_FONT_DPI=10000|the screen offers at that scale (QT_FONT_DPI=10000, QT_USE_PHYSICAL_DPI=1)
DISPLAY=$DISPLAY.7|DISPLAY=$DISPLAY.7 has no screen 7 (it has 1)
XAUTHORITY=$work/fifo|XAUTHORITY=$work/fifo is not a readable file
FONTCONFIG_FILE=$work/fifo|FONTCONFIG_FILE=$work/fifo is not a readable file, so the fonts cannot be found
FONTCONFIG_FILE=/dev/zero|FONTCONFIG_FILE=/dev/zero is not a readable file
XAUTHORITY=/dev/zero|XAUTHORITY=/dev/zero is not a readable file
XAUTHORITY=/dev/urandom|XAUTHORITY=/dev/urandom is not a readable file
QT_QPA_PLATFORM=linuxfb|the linuxfb platform offers no screen
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=|the Wayland platform was asked for (QT_QPA_PLATFORM), but WAYLAND_DISPLAY is not set
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=veltor-nothing-here|the Wayland display WAYLAND_DISPLAY=veltor-nothing-here did not accept
ROWS

# Too few open files for the start: one line, whatever the number. A soft limit that low
# with a hard limit above is raised, and the game starts.
for files in 5 6 7 8 16; do
    (ulimit -n "$files" && exec "$program") >/dev/null 2>"$work/err" &
    pid=$!
    expect_end "ulimit -n $files" "allows $files open files (ulimit -n); the game needs" "$work/err"
done
(ulimit -Sn 8 && exec "$program") >/dev/null 2>"$work/err" &
pid=$!
find_window "Veltor " 10 >/dev/null || fail "ulimit -Sn 8 under a higher hard limit: no window: $(cat "$work/err")"
kill "$pid"
wait "$pid" 2>/dev/null
pid=
echo "ulimit -Sn 8 under a higher hard limit: the game starts"
