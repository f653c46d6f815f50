#!/usr/bin/env bash
# Runs a command on an X server of its own, as `xvfb-run -a` would, on a display number from
# the tests' range: VELTOR_TEST_DISPLAYS, "FIRST-LAST" (default 100-399), which a person sets
# to keep the tests off their own displays. A number is taken by starting the server on it,
# which fails at once when another server holds it, so two runs at once never share one.
#   own_display.sh "XVFB OPTIONS" COMMAND [ARGUMENT...]
set -uo pipefail
. "$(dirname "$0")/displays.sh"
options=$1
shift
work=$(mktemp -d)
trap 'stop_own_xvfb; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT
# shellcheck disable=SC2086 # the options are words of their own
start_own_xvfb "$work" $options || exit 1
"$@"
