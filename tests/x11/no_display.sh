#!/usr/bin/env bash
# Without a display the program and the run command print one clear line and exit non-zero,
# without Qt's abort and its core dump.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
source_dir=$2
ulimit -c 0

check() {
    local what=$1 status=$2 output=$3
    [ "$status" -ne 0 ] || fail "$what: exit status 0 without a display"
    [ "$status" -lt 128 ] || fail "$what: killed by signal $((status - 128))"
    [ "$(printf '%s\n' "$output" | grep -c .)" -eq 1 ] ||
        fail "$what: expected one line, got: $output"
    printf '%s: status %d: %s\n' "$what" "$status" "$output"
}

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
check "no DISPLAY" $? "$output"
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:7777 "$program" 2>&1)
check "DISPLAY of no server" $? "$output"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$source_dir/scripts/play" 2>&1)
check "scripts/play" $? "$output"

# A platform plugin that does not exist is not a missing display: Qt's own words are passed on.
output=$(QT_QPA_PLATFORM=no-such-platform "$program" 2>&1)
status=$?
[ $status -ne 0 ] && [ $status -lt 128 ] || fail "missing plugin: status $status"
printf '%s\n' "$output" | grep -q 'no-such-platform' ||
    fail "missing plugin: the report does not say what Qt said: $output"
printf '%s\n' "$output" | grep -q 'no graphical display' &&
    fail "missing plugin: reported as a missing display: $output"
echo "missing plugin: status $status: $(printf '%s\n' "$output" | head -n 2 | tr '\n' ' ')"
