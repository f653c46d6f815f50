#!/usr/bin/env bash
# Short of memory at a large scale, at limits that fail at different places (the board, the
# window's own image, Qt's threads): each run shows a working window within 10 s, or ends
# with the program's line last ("not enough memory …") and status 1; never a black window, a
# hang or a crash. Run on a large X server of its own (tests/x11/own_display.sh); the sanitizers' reserved
# memory does not fit such a limit, so a sanitizer build skips it.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
if [ -n "${ASAN_OPTIONS:-}" ]; then
    echo "SKIP: a sanitizer build reserves more address space than these limits allow"
    exit 77
fi
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=8
work=$(mktemp -d)
trap 'kill ${pid:-} 2>/dev/null; rm -rf "$work"' EXIT
ulimit -c 0
for limit in $(seq 100000 10000 320000); do
    (ulimit -v "$limit" && exec "$program") >/dev/null 2>"$work/err" &
    pid=$!
    shown=
    deadline=$((SECONDS + 10))
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
        shown=$(xdotool search --onlyvisible --pid "$pid" --name '^Veltor $' 2>/dev/null | head -n 1)
        [ -n "$shown" ] && break
        sleep 0.05
    done
    if [ -n "$shown" ]; then
        # Shown: it paints, or finds it cannot and ends, in a moment.
        deadline=$((SECONDS + 3))
        while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    fi
    if [ -n "$shown" ] && kill -0 "$pid" 2>/dev/null; then
        if grep -q "Painter not active\|paintEngine: Should no longer be called" "$work/err"; then
            fail "ulimit -v $limit: the window shows without its image: $(tail -n 1 "$work/err")"
        fi
        kill "$pid"
        wait "$pid" 2>/dev/null
        pid=
        echo "ulimit -v $limit: the window shows"
    else
        expect_end "ulimit -v $limit" "not enough memory" "$work/err"
    fi
done
