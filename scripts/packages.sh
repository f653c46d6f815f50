# shellcheck shell=bash
# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the build scripts; uses sudo when not run as root.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
            echo "       install them as root (apt-get install ${missing[*]}) and run this again." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
        "${sudo[@]}" apt-get update || true
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" || {
            echo "error: could not install: ${missing[*]}" >&2
            return 1
        }
    fi
}

# A build tree that another generator made cannot be configured with the presets' Ninja: it is
# made anew.
ensure_ninja_tree() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$1/CMakeCache.txt"; then
        echo "$1 was made by another generator; making it anew"
        rm -rf "$1"
    fi
}

# Configures a preset, showing of its output only the lines that name the test groups left out
# for want of a tool (and any error).
configure() {
    cmake --preset "$1" | { grep -E '^-- Tests left out' || true; }
}

# Qt wants a private runtime directory; a session without one (CI, ssh) gets a fresh one.
ensure_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
    fi
    chmod 700 "$XDG_RUNTIME_DIR" 2>/dev/null || true
}

# shellcheck disable=SC2034 # read by the scripts that source this file
# Ninja builds on every core and rebuilds only what a change touches.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libxkbcommon-dev
    libdbus-1-dev gettext appstream)
# What the unit tests need beside the build: the icon's SVG renderer.
# shellcheck disable=SC2034
UNIT_TEST_PACKAGES=(librsvg2-bin)
