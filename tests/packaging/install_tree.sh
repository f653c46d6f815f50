#!/usr/bin/env bash
# Installs the build into a staging directory and compares the files with the expected list.
set -euo pipefail
build=$1
expected=$2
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
for f in "$stage"/usr/bin/veltor; do
    [ -x "$f" ] || { echo "not executable: $f" >&2; exit 1; }
done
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
echo "install tree as expected"
