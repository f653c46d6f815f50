#!/usr/bin/env bash
# What the program never needs stays out of its start: when its first frame is on the
# screen, no image-format plugin (the menu bar's extension icon is loaded only if the bar
# overflows) and no input-context plugin (the program takes no typed text) is mapped into
# it, whatever input method the desktop names.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

for method in "" compose ibus; do
    if [ -n "$method" ]; then
        export QT_IM_MODULE=$method
    else
        unset QT_IM_MODULE
    fi
    start_game "$program"
    loaded=$(grep -oE '/[^ ]*/(imageformats|platforminputcontexts)/[^ ]*' "/proc/$pid/maps" | sort -u)
    kill "$pid"
    wait "$pid" 2>/dev/null
    trap - EXIT
    [ -z "$loaded" ] || fail "with QT_IM_MODULE='$method' the first frame came with: $loaded"
    echo "QT_IM_MODULE='$method': no image-format or input-context plugin at the first frame"
done
