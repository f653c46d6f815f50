#!/usr/bin/env bash
# The layer lint reads every folder of a layer: a toolkit header or an include upwards in a
# folder below a layer's top fails it, naming the file.
#
#   check_layers_catches.sh CHECK_LAYERS_SH
set -uo pipefail
lint=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# expect_failure WHAT FILE LINE: a tree whose only include is LINE in FILE fails the lint.
expect_failure() {
    local what=$1 file=$2 line=$3 said
    rm -rf "$work/tree"
    mkdir -p "$work/tree"/{game,view,app,web} "$work/tree/$(dirname "$file")"
    printf '%s\n' "$line" >"$work/tree/$file"
    if said=$(bash "$lint" "$work/tree" 2>&1); then
        echo "FAIL: $what passed the lint" >&2
        status=1
    elif [[ $said != *"$file"* ]]; then
        echo "FAIL: $what failed without naming $file: $said" >&2
        status=1
    fi
}

expect_failure "a Qt header in a folder of view/" view/room/deep.h '#include <QWidget>'
expect_failure "emscripten in a folder of game/" game/room/rule.cpp '#include <emscripten.h>'
expect_failure "an include of app/ from a folder of view/" view/room/x.cpp '#include "app/Veltor.h"'
expect_failure "an include of web/ from a folder of app/" app/room/x.cpp '#include "web/x.h"'
[ $status -eq 0 ] && echo "the layer lint reads the folders below each layer's top"
exit $status
