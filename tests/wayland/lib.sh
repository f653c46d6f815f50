# shellcheck shell=bash
# Helpers for the Wayland tests, sourced after tests/x11/lib.sh (for fail).

# private_runtime: a work folder of the test's own (work), with a private runtime folder in it
# for the compositor's socket (XDG_RUNTIME_DIR), and a socket name of its own (socket).
private_runtime() {
    work=$(mktemp -d)
    export XDG_RUNTIME_DIR=$work/run
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # shellcheck disable=SC2034 # for the sourcing test
    socket=veltor-test-$$
}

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

# wait_for_board LOG: until the program's teal board is on the output, as the sourcing test's
# shoot function prints it; sets shot, bx and by (the teal's corner). Fails if the program (pid)
# ends first (its last words are in LOG).
wait_for_board() {
    local deadline=$((SECONDS + 30)) box bw bh
    while :; do
        [ $SECONDS -lt $deadline ] || fail "the teal board never showed"
        kill -0 "$pid" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$1" | tail -n 3)"
        shot=$(shoot)
        if [ -n "$shot" ]; then
            box=$(convert "$shot" -fill black +opaque 'rgb(0,128,128)' -format '%@' info: 2>/dev/null)
            # shellcheck disable=SC2034 # bx and by are for the sourcing test
            read -r bw bh bx by < <(echo "$box" | sed 's/[x+]/ /g')
            [ "${bw:-0}" -eq 300 ] && [ "${bh:-0}" -eq 298 ] && return 0
        fi
        sleep 0.05
    done
}
