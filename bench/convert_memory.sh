#!/bin/sh
# Peak memory of vellora-convert on 100 MB inputs, measured with /usr/bin/time -v.
#
#   ./bench/convert_memory.sh [build/vellora-convert]
#
# Each input must stay under 64 MB whatever its size: a picture is read as at
# most 7,040 bytes and a text piece by piece, so neither is ever held whole.
# The inputs are made in a temporary directory and removed afterwards.
set -eu
convert=$(realpath "${1:-build/vellora-convert}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

size=$((100 * 1024 * 1024))
head -c $size /dev/urandom >random.IMG
# A picture's text followed by 100 MB of blank lines, read to its end.
{ i=0; while [ $i -lt 88 ]; do echo "│ box drawing ╭──╮ ━━ line $i"; i=$((i + 1)); done
  yes '        ' | head -c $size; } >blank-tail.txt
# One line of 100 MB of blanks and tabs, read to its end too.
{ echo "╔══╗"; yes ' 	' | tr -d '\n' | head -c $size; } >one-line.txt
# 100 MB of lines: refused at line 89, or cut there with --crop.
yes 'x ┌─┐ y' | head -c $size >long.txt

measure() {
    /usr/bin/time -v "$convert" "$@" 2>time.log >/dev/null || true
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.log)
    seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.log)
    printf '%-48s %8s kB peak  %s elapsed\n' "$*" "$peak" "$seconds"
}

measure random.IMG out.txt
measure --from img /dev/zero --to txt out.txt
measure random.IMG out.png
measure blank-tail.txt out.IMG
measure one-line.txt out.IMG
measure long.txt out.IMG
measure --crop long.txt out.IMG
