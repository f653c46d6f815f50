#!/usr/bin/env bash
# Installs the Firefox test's node modules, exactly as package-lock.json pins them, into a
# directory of the build's own (nothing is written in the source tree), with its script.
#
#   install_node.sh SOURCE_WEB_TESTS_DIR NODE_DIR
set -euo pipefail
mkdir -p "$2"
cp "$1/package.json" "$1/package-lock.json" "$1/firefox.mjs" "$2/"
cd "$2"
npm ci --no-audit --no-fund --loglevel=error
