#!/usr/bin/env bash
# The real program under GNOME's own compositor, mutter, nested in an X server of the test's
# own (run under xvfb-run and dbus-run-session): a launch id passed the X11 way, as GNOME
# passes it, is spent on the game window's activation request, which ends the shell's
# "starting" notice.
#
#   mutter.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/../x11/lib.sh"
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=veltor-test-$$
start_compositor mutter "$socket" "$work/mutter.log" \
    mutter --nested --wayland --no-x11 --wayland-display="$socket"

id=veltor-launch-$$
env -u XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID="$id" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 \
    QT_QPA_PLATFORM=wayland "$program" 2>"$work/program.log" &
pid=$!
deadline=$((SECONDS + 20))
until grep -q "xdg_activation_v1@[0-9]*\.activate(\"$id\", wl_surface@" "$work/program.log"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$work/program.log" | tail -n 3)"
    [ $SECONDS -lt $deadline ] || fail "no activation request with the launch id was sent"
    sleep 0.05
done
echo "mutter: the launch id was spent on the game window's activation"
