#!/bin/sh
# The Debian packages the build and the tests need, and how they are put in
# place. Sourced by the start and check scripts, which call needPackages
# with the lists they use.

# What builds the editor: a C++20 compiler, CMake and Ninja.
buildPackages="g++ cmake ninja-build"
# What builds vellora-convert: libansilove and cairo (through pkg-config);
# it draws text in DejaVu Sans Mono.
converterPackages="pkg-config libansilove-dev libcairo2-dev fonts-dejavu-core"
# What the tests use: GoogleTest, tmux for the runs in a real terminal,
# poppler-utils to read PDFs back, librsvg2-bin to read SVGs back, groff to
# read the manual pages, dpkg-dev for the Debian package's dependencies, and
# clang for the sanitized build and the fuzz targets (its runtimes follow
# from its version, below).
testPackages="libgtest-dev libgmock-dev tmux poppler-utils librsvg2-bin groff-base dpkg-dev clang"

# The sanitizer and libFuzzer runtimes of the clang that is installed.
clangRuntimePackage() {
    version=$(clang -dumpversion 2>/dev/null) || return 0
    echo "libclang-rt-${version%%.*}-dev"
}

# Installs the packages named that are missing, when run as root; otherwise
# says how to install them and stops. $1 says what they are for.
needPackages() {
    purpose=$1
    shift
    missing=""
    for package in "$@"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" != 0 ]; then
        echo "missing Debian packages for $purpose:$missing" >&2
        echo "install them as root: apt-get install$missing" >&2
        exit 1
    fi
    count=$(echo $missing | wc -w)
    echo "Installing $count Debian packages for $purpose:$missing (a few minutes on a fresh system)"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}
