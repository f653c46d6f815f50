# shellcheck shell=bash
# The tests' X displays: each test's server takes the first free number of one range,
# VELTOR_TEST_DISPLAYS ("FIRST-LAST", default 100-399). Sourced by the scripts that start X
# servers.

# The range's first and last numbers.
display_range() {
    local range=${VELTOR_TEST_DISPLAYS:-100-399}
    if ! [[ $range =~ ^([0-9]+)-([0-9]+)$ ]] || [ "${BASH_REMATCH[1]}" -gt "${BASH_REMATCH[2]}" ]; then
        echo "VELTOR_TEST_DISPLAYS=$range is not a range of display numbers (such as 100-399)" >&2
        return 1
    fi
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# start_own_xvfb WORK [XVFB OPTION...]: an Xvfb with a cookie of its own (in WORK) on the first
# number of the range that no server holds; the server says it is ready on its -displayfd.
# Sets and exports DISPLAY and XAUTHORITY, and sets own_xvfb (its pid).
start_own_xvfb() {
    local work=$1 first last number ready
    shift
    read -r first last < <(display_range) || return 1
    for ((number = first; number <= last; number++)); do
        [ -e "/tmp/.X$number-lock" ] && continue
        : >"$work/xauthority"
        xauth -f "$work/xauthority" add ":$number" . "$(mcookie)" 2>/dev/null
        rm -f "$work/ready"
        Xvfb ":$number" -displayfd 3 -auth "$work/xauthority" -nolisten tcp "$@" \
            3>"$work/ready" >/dev/null 2>&1 &
        own_xvfb=$!
        # Ready, or gone because another server holds the number.
        while kill -0 "$own_xvfb" 2>/dev/null; do
            ready=$(cat "$work/ready" 2>/dev/null)
            if [ -n "$ready" ]; then
                export DISPLAY=":$number" XAUTHORITY="$work/xauthority"
                return 0
            fi
            sleep 0.02
        done
        wait "$own_xvfb" 2>/dev/null
        own_xvfb=
    done
    echo "no display number from $first to $last is free (VELTOR_TEST_DISPLAYS)" >&2
    return 1
}

stop_own_xvfb() {
    if [ -n "${own_xvfb:-}" ]; then
        kill "$own_xvfb" 2>/dev/null
        wait "$own_xvfb" 2>/dev/null
        own_xvfb=
    fi
}
