#!/bin/sh
# Installs the build into a temporary prefix and checks the tree: the
# programs, their manual pages and the README, and that the installed
# editor runs.
set -e
build=$1
converter=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
expected="bin/vellora
share/doc/vellora/README.md
share/man/man1/vellora.1"
case $converter in
ON|1|TRUE|YES|on) expected="$expected
bin/vellora-convert
share/man/man1/vellora-convert.1" ;;
esac
expected=$(echo "$expected" | sort)
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$found" != "$expected" ]; then
    echo "installed:"; echo "$found"; echo "expected:"; echo "$expected"
    exit 1
fi
"$prefix/bin/vellora" --version | grep -q '^vellora [0-9]'
