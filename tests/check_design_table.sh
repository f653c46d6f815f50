#!/usr/bin/env bash
# The table of files at the top of docs/design.md names every source file of the layers and
# front ends (but the build's CMakeLists.txt) and nothing else.
#
#   check_design_table.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
named=$(sed -n '/^| File | Role |$/,/^$/p' docs/design.md | cut -d'|' -f2 | grep -o '`[^`]*`' | tr -d '`' | sort)
present=$(find game view app web -type f ! -name CMakeLists.txt ! -name '*.pyc' | sort)
missing=$(comm -13 <(echo "$named") <(echo "$present"))
stale=$(comm -23 <(echo "$named") <(echo "$present"))
[ -z "$missing" ] || echo "docs/design.md's table leaves out: $missing" >&2
[ -z "$stale" ] || echo "docs/design.md's table names files that are not there: $stale" >&2
[ -z "$missing$stale" ] && echo "docs/design.md's table names every file of the tree"
