#!/usr/bin/env bash
# The menus' text stays readable, or its absence is told: with QT_FONT_DPI=1 the menu bar
# keeps a readable height; with no font at all the game starts and says in one
# line that the menus show no text. Run on an X server of its own (tests/x11/own_display.sh).
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
work=$(mktemp -d)
cleanup() {
    kill "${pid:-}" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The menu bar is as high as its text: the window less its 320-pixel client area.
QT_FONT_DPI=1 start_game "$program"
trap cleanup EXIT  # in place of start_game's own
read -r _ height < <(window_size "$id")
kill "$pid"
wait "$pid" 2>/dev/null
bar=$((height - 320))
[ "$bar" -ge 14 ] || fail "with QT_FONT_DPI=1 the menu bar is $bar pixels high"
echo "QT_FONT_DPI=1: the menu bar is $bar pixels high"

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/cache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts.conf start_game "$program" 2>"$work/err"
trap cleanup EXIT
kill "$pid"
wait "$pid" 2>/dev/null
grep -q "^veltor: no font was found" "$work/err" || fail "with no font nothing was said: $(cat "$work/err")"
echo "no font: the game starts and says that the menus show no text"
