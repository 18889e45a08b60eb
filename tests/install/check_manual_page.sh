#!/bin/sh
# Reads a manual page as man does for a terminal, with every groff warning on: a page that
# warns, or that groff cannot read, fails.
page=$1
command -v groff >/dev/null || { echo "groff is not installed (Debian groff-base)"; exit 1; }
warnings=$(groff -ww -z -Tutf8 -man "$page" 2>&1) || { echo "$warnings"; exit 1; }
if [ -n "$warnings" ]; then
    echo "$warnings"
    exit 1
fi
# The sections a reader looks for.
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES; do
    grep -q "^\.SH \"*$section\"*\$" "$page" || { echo "$page has no $section section"; exit 1; }
done
