# shellcheck shell=bash
# Helpers for the Wayland tests, sourced after tests/x11/lib.sh (for fail).

# start_compositor NAME SOCKET LOG COMMAND...: starts a compositor that listens on SOCKET in
# XDG_RUNTIME_DIR, ends it (and the program in pid) and removes work when the test ends, and
# waits until the socket is there. Sets compositor.
start_compositor() {
    local name=$1 socket=$2 log=$3 deadline
    shift 3
    "$@" >"$log" 2>&1 &
    compositor=$!
    # shellcheck disable=SC2154 # pid and work are the sourcing test's
    trap 'kill "${pid:-}" "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$work"' EXIT
    deadline=$((SECONDS + 30))
    until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
        [ $SECONDS -lt $deadline ] || fail "$name did not start: $(tail -n 5 "$log")"
        sleep 0.05
    done
}
