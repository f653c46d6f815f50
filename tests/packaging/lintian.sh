#!/usr/bin/env bash
# Builds the Debian package from the source tree, lets lintian judge it, then builds it again
# from scratch in another folder and requires the very same bytes. Both builds are made in a directory of the
# test's own, and nothing in the source tree is written or removed.
set -uo pipefail
cd "$1" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both builds take the time stamp of the commit the test started on: a commit made while it
# runs would otherwise tell them apart.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && epoch=$(git log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH=$epoch
fi
bash scripts/package "$work/package" >/dev/null || exit 1
deb=$(ls "$work"/package/veltor_*.deb) || exit 1
echo "checking $deb"
out=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
printf '%s\n' "$out" | grep -v 'running with root privileges' || true
[ $status -eq 0 ] || exit $status

# The menu entry names the program by the path the package installs it at.
exec_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.example.veltor.Veltor.desktop |
    sed -n 's/^Exec=//p')
listing=$(dpkg-deb -c "$deb")
if [ "$exec_line" != /usr/games/veltor ] || ! grep -q ' \./usr/games/veltor$' <<<"$listing"; then
    echo "FAIL: the menu entry starts '$exec_line', not the packaged /usr/games/veltor" >&2
    exit 1
fi

# The package depends on the packages of the libraries the program calls, and no others.
if ! diff -u tests/packaging/depends.txt \
    <(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/ *(.*//; s/^ *//' | LC_ALL=C sort); then
    echo "FAIL: the package's Depends differ from tests/packaging/depends.txt" >&2
    exit 1
fi

bash scripts/package "$work/elsewhere/package2" >/dev/null || exit 1
second=$(ls "$work"/elsewhere/package2/veltor_*.deb) || exit 1
if ! cmp -s "$deb" "$second"; then
    echo "FAIL: a second build of the same commit, in another folder, gave a different package" >&2
    exit 1
fi
echo "a second build gave the same bytes: $(sha256sum "$deb" | cut -c1-16)"
