#!/usr/bin/env bash
# Brings the web page (build/web) up to date with its sources before the browser tests it,
# so that they never test a page older than the tree.
#
#   build_page.sh SOURCE_DIR
set -uo pipefail
tree=$1/build/web-tree
if [ ! -f "$tree/CMakeCache.txt" ]; then
    echo "FAIL: the web edition is not configured in $tree: run 'cmake --preset web' first" >&2
    exit 1
fi
NODE_PATH=/usr/share/nodejs cmake --build "$tree"
