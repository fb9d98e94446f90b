#!/bin/sh
# Regenerates the multi-member and zlib fixtures with the real tools:
#   member_1.gz, member_2.gz, member_3.gz  three gzip members: a text (gzip -n),
#       an empty input (gzip -n) and a text under a stored file name and time
#   members.txt   what gzip -dc makes of the three members one after another
#   python.zlib   Python's zlib.compress of fixture.txt (a bare zlib stream)
# Needs gzip and python3.
set -e
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'First member: rows and columns of a form.\nFirst member: rows and columns of a form.\n' | gzip -n > member_1.gz
: | gzip -n > member_2.gz
printf 'Third member, stored under its file name.\n' > "$work/third.txt"
touch -d '2020-01-02 03:04:05 UTC' "$work/third.txt"
gzip -c "$work/third.txt" > member_3.gz

cat member_1.gz member_2.gz member_3.gz | gzip -dc > members.txt
python3 -c 'import sys, zlib; sys.stdout.buffer.write(zlib.compress(open("fixture.txt", "rb").read()))' > python.zlib
