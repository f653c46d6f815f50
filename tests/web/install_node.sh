#!/usr/bin/env bash
# Installs the Firefox test's node modules, exactly as package-lock.json pins them, into a
# directory of the build's own (nothing is written in the source tree), with its script.
#
#   install_node.sh SOURCE_WEB_TESTS_DIR NODE_DIR
set -euo pipefail
mkdir -p "$2"
cp "$1/package.json" "$1/package-lock.json" "$1/firefox.mjs" "$2/"
cd "$2"
# A registry that cannot be reached is told in a minute, not waited on in silence.
if ! npm ci --no-audit --no-fund --loglevel=error --fetch-timeout=30000 --fetch-retries=1; then
    echo "FAIL: the Firefox test's driver (puppeteer-core, package-lock.json) could not be" \
        "installed from the npm registry ($(npm config get registry))" >&2
    exit 1
fi
