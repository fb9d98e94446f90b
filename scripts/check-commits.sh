#!/usr/bin/env bash
# Runs the commit-msg check (scripts/commit-msg --landing) over every commit
# of a range except merges, and names each commit whose message fails.
# Answers 0 when all pass, 1 when one fails, 2 when the range is not known.
#
#   scripts/check-commits.sh RANGE      e.g. origin/main..HEAD, A..B
#   scripts/check-commits.sh            the commits not yet on the branch's
#                                       upstream (@{upstream}..HEAD)
#
# CI checks only the commits it brings in: on a branch or a merge request
# the range from where the branch left the main line,
# "$(git merge-base origin/main HEAD)..HEAD"; on a push to the main line
# the pushed range, "BEFORE..AFTER". A shallow clone needs the history back
# to the range's start (git fetch --deepen or a full fetch); commits older
# than the check were written before it and are not held to it.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -gt 1 ] || [ "${1:-}" = -h ] || [ "${1:-}" = --help ]; then
  sed -n '2,15p' "$0"
  exit 2
fi
range=${1:-@\{upstream\}..HEAD}

if ! commits=$(git rev-list --no-merges --reverse "$range" 2>/dev/null); then
  echo "check-commits: cannot list the commits of $range" >&2
  exit 2
fi

message=$(mktemp)
trap 'rm -f "$message"' EXIT
failed=0
checked=0
for commit in $commits; do
  git log -1 --format=%B "$commit" >"$message"
  checked=$((checked + 1))
  if ! report=$("$root/scripts/commit-msg" --landing "$message" 2>&1); then
    echo "check-commits: $(git log -1 --format='%h' "$commit"):"
    echo "$report" | sed 's/^/  /'
    failed=$((failed + 1))
  fi
done
echo "check-commits: $checked commits checked, $failed failed"
[ $failed -eq 0 ]
