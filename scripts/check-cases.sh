# The case runner the tests of the configure-time checks share: sourced by
# scripts/test-*.sh. It makes a scratch folder (removed on exit), counts
# failed cases in $failures and gives:
#
#   check_case NAME STATUS PATTERN CMAKE-ARGS...
#       runs `cmake CMAKE-ARGS...`; the case holds when it answers STATUS
#       (0 or 1) and prints a line matching PATTERN.
#   finish_cases TITLE
#       prints the outcome and exits 1 if any case failed, else 0.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

check_case() {
  local name=$1 wanted=$2 pattern=$3 out status
  shift 3
  out=$(cmake "$@" 2>&1)
  status=$?
  [ $status -ne 0 ] && status=1
  if [ $status -ne "$wanted" ] || ! grep -qE -- "$pattern" <<<"$out"; then
    echo "FAIL $name: wanted status $wanted and /$pattern/, got $status:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  fi
}

finish_cases() {
  if [ $failures -ne 0 ]; then
    echo "$1: $failures case(s) failed"
    exit 1
  fi
  echo "$1: every case holds"
  exit 0
}
