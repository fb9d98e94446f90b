#!/usr/bin/env bash
# Runs scripts/commit-msg over a table of messages, as git hands them to the
# hook and as the range check hands stored ones, and scripts/check-commits.sh
# over a scratch repository; prints each row that answers otherwise than
# wanted. Answers 0 when every row holds.
#
#   scripts/test-commit-msg.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
hook="$root/scripts/commit-msg"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

long_subject="lumcore: $(printf 'x%.0s' $(seq 1 63))"   # 72 characters
failures=0

# Each row: wanted status (0 pass, 1 fail), options for the hook, message.
# "\n" in a message is a line break.
rows=(
  "0||scripts: the hook checks commit messages"
  "0||lumcore/form: a form keeps its name\n\nWhy it matters."
  "0||lumbase/script: a chain grows in place\n\nwhy\n\nmore why"
  "0||lum_data-2.x: dotted, dashed and underlined areas are words too"
  "0||${long_subject}"
  "1||${long_subject}y"
  "0||lumcore: Ä zählt als ein Zeichen $(printf 'ä%.0s' $(seq 1 38))"
  "1||A form keeps its name"
  "1||Lumcore: capital areas are not areas"
  "1||lumcore:no space after the colon"
  "1||lumcore:  two spaces after the colon"
  "1||lumcore form: a space inside the area"
  "1||/lumcore: a path starts with a word"
  "1||lumcore: "
  "1||lumcore: a subject\nthe body right below it"
  "0||lumcore: comments do not count\n# Please enter the commit message\n#\n# On branch x"
  "0||\n\n  \n# only comments\n"
  "0||lumcore: below the scissors nothing counts\n# ------------------------ >8 ------------------------\nDo not modify\ndiff --git"
  "0||Merge i52-tidy: merges made by git pass as they are"
  "0||fixup! lumcore: waiting for an autosquash"
  "1|--landing|fixup! lumcore: stored before its squash"
  "1|--landing|squash! lumcore: stored before its squash"
  "1|--landing|"
  "0|--landing|lumcore: a stored line may start with the comment mark\n\n#42 stays a body line"
)

for row in "${rows[@]}"; do
  wanted=${row%%|*}
  rest=${row#*|}
  options=${rest%%|*}
  text=${rest#*|}
  printf '%b' "$text" >"$scratch/message"
  # shellcheck disable=SC2086
  (cd "$scratch" && "$hook" $options message >/dev/null 2>&1)
  status=$?
  if [ "$status" != "$wanted" ]; then
    echo "FAIL: wanted $wanted, got $status: ${options:+$options }$(printf '%q' "$text")"
    failures=$((failures + 1))
  fi
done

# The range check: names the one bad commit among good ones and a merge.
repo="$scratch/repo"
git init -q -b main "$repo"
commit() { git -C "$repo" -c user.name=t -c user.email=t@t commit -q --allow-empty --no-verify "$@"; }
commit -m "scripts: the first commit"
base=$(git -C "$repo" rev-parse HEAD)
commit -m "lumcore: a good one" -m "With a body."
commit -m "A bad one without an area"
git -C "$repo" checkout -q -b side "$base"
commit -m "lumnet: on the side"
git -C "$repo" checkout -q main
git -C "$repo" -c user.name=t -c user.email=t@t merge -q --no-ff --no-verify -m "Merge side" side
bad=$(git -C "$repo" rev-parse --short HEAD~1)
out=$(cd "$repo" && "$root/scripts/check-commits.sh" "$base..HEAD" 2>&1)
status=$?
if [ $status -ne 1 ] || ! grep -q "^check-commits: $bad:" <<<"$out" ||
  ! grep -q "3 commits checked, 1 failed" <<<"$out"; then
  echo "FAIL: the range check over a bad commit answered $status:"
  echo "$out"
  failures=$((failures + 1))
fi
out=$(cd "$repo" && "$root/scripts/check-commits.sh" "$base..side" 2>&1)
if [ $? -ne 0 ]; then
  echo "FAIL: the range check over good commits failed: $out"
  failures=$((failures + 1))
fi
(cd "$repo" && "$root/scripts/check-commits.sh" "nothing..HEAD" >/dev/null 2>&1)
if [ $? -ne 2 ]; then
  echo "FAIL: an unknown range does not answer 2"
  failures=$((failures + 1))
fi

echo "commit-msg: ${#rows[@]} messages and 3 ranges checked, $failures failed"
[ $failures -eq 0 ]
