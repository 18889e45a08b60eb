#!/bin/sh
# Builds the Debian package with cpack into a temporary folder and checks
# its name, its files and its dependencies.
set -e
build=$1
converter=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps is not installed (Debian dpkg-dev)"; exit 1; }
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb="$out/vellora_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$out"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected="./usr/bin/vellora
./usr/share/doc/vellora/README.md
./usr/share/man/man1/vellora.1"
depends=$(dpkg-deb -f "$deb" Depends)
case $converter in
ON|1|TRUE|YES|on)
    expected="$expected
./usr/bin/vellora-convert
./usr/share/man/man1/vellora-convert.1"
    # The converter's libraries, found from what it links, and its font.
    for package in libcairo2 libansilove1 libstdc++6 libc6 fonts-dejavu-core; do
        echo "$depends" | tr ',' '\n' | grep -q "^ *$package\( \|\$\)" ||
            { echo "Depends lacks $package: $depends"; exit 1; }
    done ;;
*)
    # The editor alone is linked statically: it depends on nothing.
    [ -z "$depends" ] || { echo "Depends of the editor alone: $depends"; exit 1; } ;;
esac
expected=$(echo "$expected" | sort)
if [ "$files" != "$expected" ]; then
    echo "packaged:"; echo "$files"; echo "expected:"; echo "$expected"
    exit 1
fi
[ "$(dpkg-deb -f "$deb" Package)" = vellora ]
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
