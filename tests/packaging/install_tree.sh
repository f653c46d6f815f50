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
echo "install tree as expected"
