#!/usr/bin/env bash
# Brings the web page up to date with its sources before the browsers test it, so that they
# never test a page older than the tree. The page is built in a tree of its own inside the
# build tree that runs the tests, with the "web" preset's settings.
#
#   build_page.sh SOURCE_DIR TREE SITE
set -euo pipefail
source_dir=$1 tree=$2 site=$3
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$tree/CMakeCache.txt" ]; then
    cmake --preset web -S "$source_dir" -B "$tree" -DVELTOR_WEB_OUTPUT="$site" >/dev/null
fi
cmake --build "$tree"
