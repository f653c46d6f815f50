#!/usr/bin/env bash
# Installs the build into a staging directory and compares the files with the expected list;
# checks the program's own libraries: the ones its code calls (NEEDED_LIST), none unused,
# and no relative library search path.
#
#   install_tree.sh BUILD_DIR FILE_LIST NEEDED_LIST
set -euo pipefail
build=$1
expected=$2
needed=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$stage" && find . -type f -o -type l | sed 's|^\./|/|' | LC_ALL=C sort) > "$stage.list"
if ! diff -u "$expected" "$stage.list"; then
    rm -f "$stage.list"
    echo "the installed files differ from $expected" >&2
    exit 1
fi
rm -f "$stage.list"
[ -x "$stage/usr/bin/veltor" ] || { echo "not executable: $stage/usr/bin/veltor" >&2; exit 1; }
# An empty or relative entry in a program's library search path makes the loader look in the
# current directory first: slower at every start, and a library planted there would be run.
for f in "$build/app/veltor" "$stage/usr/bin/veltor"; do
    search=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]$/\2/p')
    [ -z "$search" ] && continue
    IFS=: read -ra dirs <<<"$search:"
    for dir in "${dirs[@]}"; do
        [[ $dir == /* ]] || { echo "$f searches a relative library path: [$search]" >&2; exit 1; }
    done
done
# The libraries the program names are the ones it calls: each one costs the loader a
# search at every start, and the package a dependency.
for f in "$build/app/veltor" "$stage/usr/bin/veltor"; do
    if ! diff -u "$needed" <(readelf -d "$f" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); then
        echo "$f needs other libraries than $needed" >&2
        exit 1
    fi
    unused=$(ldd -u "$f" | sed -n 's|^[[:space:]]*/|/|p')
    [ -z "$unused" ] || { echo "$f needs libraries it never calls: $unused" >&2; exit 1; }
done
echo "install tree as expected"
