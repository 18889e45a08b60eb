#!/bin/sh
# Installs the Debian packages the build and the tests need, when run as root
# and something is missing. Sourced by the start and check scripts.
# vellora-convert draws with libansilove and cairo (through pkg-config) in
# DejaVu Sans Mono; its tests read PDFs back with poppler-utils and SVGs with
# librsvg2-bin.
# clang and its runtimes build the sanitized tests and the fuzz targets.
need="g++ cmake ninja-build libgtest-dev libgmock-dev tmux pkg-config libansilove-dev libcairo2-dev fonts-dejavu-core poppler-utils librsvg2-bin clang libclang-rt-14-dev"
missing=""
for package in $need; do
    dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" = 0 ]; then
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
    else
        echo "missing Debian packages:$missing (run as root, or: sudo apt-get install$missing)" >&2
        exit 1
    fi
fi
