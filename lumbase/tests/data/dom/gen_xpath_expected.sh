#!/bin/sh
# Regenerates xpath_expected.txt: for each expression of xpath_cases.txt, the
# ids of the elements xmllint selects in xpath_fixture.xml, in document order
# ("-" when it selects nothing). Needs xmllint (libxml2-utils).
cd "$(dirname "$0")" || exit 1
while IFS= read -r expr; do
    ids=$(xmllint --xpath "($expr)/@id" xpath_fixture.xml 2>/dev/null | tr '\n' ' ' |
          sed -e 's/ *id="\([^"]*\)"/\1 /g' -e 's/ *$//')
    printf '%s\t%s\n' "$expr" "${ids:--}"
done < xpath_cases.txt > xpath_expected.txt
