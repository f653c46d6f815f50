#!/usr/bin/env bash
# Generates the locales the language tests run under into a folder of the build's own, which
# the tests name in LOCPATH: nothing of the system's is changed, and no root is needed.
#
#   make_locales.sh DIR LOCALE...     each LOCALE as de_DE, made in UTF-8
set -euo pipefail
dir=$1
shift
if ! command -v localedef >/dev/null 2>&1 || [ ! -d /usr/share/i18n/locales ]; then
    echo "SKIP: localedef or the locale sources (Debian's locales) are not installed" >&2
    exit 77
fi
mkdir -p "$dir"
for locale in "$@"; do
    [ -d "$dir/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
done
