#!/usr/bin/env bash
# Builds the Debian package from the source tree and lets lintian judge it.
set -uo pipefail
cd "$1" || exit 1
bash scripts/package >/dev/null || exit 1
deb=$(ls build/package/veltor_*.deb) || exit 1
echo "checking $deb"
out=$(lintian --fail-on error,warning "$deb" 2>&1)
status=$?
printf '%s\n' "$out" | grep -v 'running with root privileges' || true
exit $status
