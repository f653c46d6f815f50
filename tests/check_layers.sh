#!/usr/bin/env bash
# Each layer includes only what lies below it: game/ the language's library alone, view/ the
# rules, app/ the board and the rules (and Qt), web/ the board and the rules (and
# emscripten). A toolkit header in game/ or view/, or an include upwards, fails, in any folder
# of a layer.
#
#   check_layers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
status=0

# check LAYER ALLOWED_PROJECT_FOLDERS FORBIDDEN_SYSTEM_HEADER_PATTERN
check() {
    local layer=$1 allowed=$2 forbidden=$3 file line target
    while IFS= read -r hit; do
        file=${hit%%:*}
        line=${hit#*:}
        line=${line#*:}
        if [[ $line =~ \#include[[:space:]]*\"([a-z_]+)/ ]]; then
            target=${BASH_REMATCH[1]}
            if [[ " $allowed " != *" $target "* ]]; then
                echo "$file: $layer/ includes from $target/: $line" >&2
                status=1
            fi
        elif [[ -n $forbidden && $line =~ \#include[[:space:]]*\<($forbidden) ]]; then
            echo "$file: $layer/ includes a toolkit header: $line" >&2
            status=1
        fi
    done < <(find "$layer" \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include')
}

check game "game" "Q|emscripten"
check view "game view" "Q|emscripten"
check app "game view app" "emscripten"
check web "game view web" "Q"
[ $status -eq 0 ] && echo "every layer includes only what lies below it"
exit $status
