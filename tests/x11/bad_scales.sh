#!/usr/bin/env bash
# Scale factors that cannot show the board end the program at once with one line of its own
# that names the variable, and status 1: no hang, no crash, no window.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb
err=$(mktemp)
trap 'kill ${pid:-} 2>/dev/null; rm -f "$err"' EXIT
for factor in 0 nan inf -1 0.0001 10000 1e400 abc; do
    QT_SCALE_FACTOR=$factor "$program" >/dev/null 2>"$err" &
    pid=$!
    expect_end "QT_SCALE_FACTOR=$factor" "QT_SCALE_FACTOR=$factor cannot show the board" "$err"
done
