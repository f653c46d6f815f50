#!/usr/bin/env bash
# Installs the Firefox test's node modules, exactly as package-lock.json pins them, into a
# directory of the build's own (nothing is written in the source tree), with its script.
#
#   install_node.sh SOURCE_WEB_TESTS_DIR NODE_DIR
set -euo pipefail
# A registry that cannot be reached skips the Firefox test, said within seconds.
registry=$(npm config get registry)
if ! npm ping --fetch-timeout=5000 --fetch-retries=0 >/dev/null 2>&1; then
    echo "SKIP: the npm registry ($registry) cannot be reached, so the Firefox test's driver" \
        "cannot be installed" >&2
    exit 77
fi
mkdir -p "$2"
cp "$1/package.json" "$1/package-lock.json" "$1/firefox.mjs" "$2/"
cd "$2"
if ! npm ci --no-audit --no-fund --loglevel=error --fetch-timeout=30000 --fetch-retries=1; then
    echo "FAIL: the Firefox test's driver (puppeteer-core, package-lock.json) could not be" \
        "installed from $registry" >&2
    exit 1
fi
