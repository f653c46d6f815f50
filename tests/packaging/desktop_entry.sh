#!/usr/bin/env bash
# desktop-file-validate exits 0 even when it reports errors, so any output is a failure.
set -u
out=$(desktop-file-validate "$1" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$out" ]; then
    printf '%s\n' "$out"
    exit 1
fi
echo "desktop entry is valid: $1"
