#!/usr/bin/env bash
# Scale factors that cannot show the board end the program at once with one line of its own
# that names the variable, and status 1: no hang, no crash, no window.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for factor in 0 nan inf -1 0.0001 10000 1e400 abc; do
    QT_SCALE_FACTOR=$factor timeout 10 "$program" >/dev/null 2>"$err"
    status=$?
    last=$(tail -n 1 "$err")
    [ $status -eq 1 ] || fail "QT_SCALE_FACTOR=$factor: status $status, not 1 ($last)"
    case $last in
        "veltor: QT_SCALE_FACTOR=$factor "*) ;;
        *) fail "QT_SCALE_FACTOR=$factor: the last line is '$last'" ;;
    esac
    echo "QT_SCALE_FACTOR=$factor: $last"
done
