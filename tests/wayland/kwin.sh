#!/usr/bin/env bash
# The real program under Plasma's compositor, KWin, on its virtual output (run under
# dbus-run-session, for KWin's scripting interface): full screen given by KWin, as its window
# menu gives it, is taken back and the game window stays where KWin placed it, at its size.
# KWin's own word is read back: a script of the test's own prints the window's frame.
#
#   kwin.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/../x11/lib.sh"
. "$(dirname "$0")/lib.sh"
program=$1
private_runtime
# Debian gives kwin_wayland a file capability, which a root without it cannot start; a copy
# has none.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
start_compositor KWin "$socket" "$work/kwin.log" \
    "$work/kwin_wayland" --virtual --socket "$socket" --width 1024 --height 768 \
    --no-lockscreen --no-global-shortcuts

WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$program" 2>"$work/program.log" &
pid=$!

# kwin_script NAME JAVASCRIPT: runs it in KWin under a name not used before; its print() lines
# go to KWin's log.
kwin_script() {
    printf '%s\n' "$2" >"$work/$1.js"
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$work/$1.js" string:"veltor-$1" >/dev/null &&
        dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.start >/dev/null
}

# frame WHEN: has KWin print the game window's frame, "X,Y WxH full", with WHEN before it,
# and prints what it printed, once it has.
frame() {
    local deadline=$((SECONDS + 20)) line
    kwin_script "frame-$1" "workspace.clientList().forEach(function (c) {
        if (c.desktopFileName === 'org.example.veltor.Veltor') {
            var g = c.frameGeometry;
            print('veltor-frame $1 ' + g.x + ',' + g.y + ' ' + g.width + 'x' + g.height + ' ' +
                  (c.fullScreen ? 'full' : 'normal'));
        }
    });"
    until line=$(grep -m 1 "veltor-frame $1 " "$work/kwin.log"); do
        [ $SECONDS -lt $deadline ] || fail "KWin printed no frame for the game window ($1)"
        sleep 0.05
    done
    echo "${line#*veltor-frame "$1" }"
}

deadline=$((SECONDS + 30))
until grep -q 'xdg_toplevel@[0-9]*\.configure(310, [0-9]*, ' "$work/program.log"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/program.log" | tail -n 3)"
    [ $SECONDS -lt $deadline ] || fail "KWin never gave the game window its size"
    sleep 0.05
done
before=$(frame placed) || exit 1
[[ $before == *" normal" ]] || fail "the game window started as $before"

kwin_script full-screen "workspace.clientList().forEach(function (c) {
    if (c.desktopFileName === 'org.example.veltor.Veltor') { c.fullScreen = true; }
});"
deadline=$((SECONDS + 20))
until grep -q 'xdg_toplevel@[0-9]*\.unset_fullscreen()' "$work/program.log"; do
    [ $SECONDS -lt $deadline ] || fail "the program did not take back KWin's full screen"
    sleep 0.05
done
# Until KWin has the window back from full screen.
for round in $(seq 100); do
    after=$(frame "after-$round") || exit 1
    [[ $after == *" normal" ]] && break
    sleep 0.05
done
[ "$after" = "$before" ] ||
    fail "KWin's full screen moved the game window: $before before, $after after"
echo "KWin: full screen taken back, the game window stays at $before"
