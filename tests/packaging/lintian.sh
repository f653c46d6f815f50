#!/usr/bin/env bash
# Builds the Debian package from the source tree, lets lintian judge it, then builds it again
# from scratch and requires the very same bytes.
set -uo pipefail
cd "$1" || exit 1
bash scripts/package >/dev/null || exit 1
deb=$(ls build/package/veltor_*.deb) || exit 1
echo "checking $deb"
out=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
printf '%s\n' "$out" | grep -v 'running with root privileges' || true
[ $status -eq 0 ] || exit $status

first=$(mktemp)
trap 'rm -f "$first"' EXIT
cp "$deb" "$first"
rm -rf build/package
bash scripts/package >/dev/null || exit 1
if ! cmp -s "$first" "$deb"; then
    echo "FAIL: a second build of the same commit gave a different package" >&2
    exit 1
fi
echo "a second build gave the same bytes: $(sha256sum "$deb" | cut -c1-16)"
