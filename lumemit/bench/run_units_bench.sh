#!/usr/bin/env bash
# The generator's run bench: a whole project run of the program over a
# generated project of 50 forms of 60 components and over one ten times
# as large (make_units_project.py), round after round on one core,
# alternating the two. Prints the median wall time, files written per
# second and peak resident memory of each, and the large project's ratios
# to the small one (the goal: time at most about ten times, memory
# growing less than linearly). No other program turns these definitions
# into these scripts, so there is no peer.
#
#   lumemit/bench/run_units_bench.sh [--rounds N] [--core K] [--forms N]
#   BUILD names the release build (default build/release) holding
#   bin/lumemit and the component modules.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
rounds=5
core=2
forms=50
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --core) core=$2; shift ;;
    --forms) forms=$2; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "run_units_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
program=$build/bin/lumemit
[ -x "$program" ] || { echo "run_units_bench.sh: no $program" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
small=$forms
large=$((forms * 10))
python3 "$here/make_units_project.py" "$work/p$small" "$small"
python3 "$here/make_units_project.py" "$work/p$large" "$large"

# One run: "seconds peak-kB files" on stdout.
run_once() {
  local size=$1 out=$work/out$1 log=$work/log$1
  rm -rf "$out" "$log"
  local measured
  measured=$( { /usr/bin/time -f "%e %M" taskset -c "$core" "$program" -A "$work/p$size/start.jadl" \
                  -O "$out" -P bench -L "$log" >/dev/null; } 2>&1 | tail -1)
  local files
  files=$(grep -c "    Save a Result File : " "$log" || true)
  echo "$measured $files"
}

declare -A times memory written
for ((round = 0; round < rounds; round++)); do
  for size in "$small" "$large"; do
    read -r seconds peak files < <(run_once "$size")
    times[$size]+="$seconds "
    memory[$size]+="$peak "
    written[$size]=$files
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
for size in "$small" "$large"; do
  t=$(echo "${times[$size]}" | median)
  m=$(echo "${memory[$size]}" | median)
  printf '%5d forms: %8.2f s  %8.1f files/s  %8d kB peak  (%d files)\n' "$size" "$t" \
    "$(echo "${written[$size]} / $t" | bc -l)" "$m" "${written[$size]}"
done
ts=$(echo "${times[$small]}" | median); tl=$(echo "${times[$large]}" | median)
ms=$(echo "${memory[$small]}" | median); ml=$(echo "${memory[$large]}" | median)
printf 'ratios (%d to %d forms): time %.2f, peak memory %.2f\n' "$large" "$small" \
  "$(echo "$tl / $ts" | bc -l)" "$(echo "$ml / $ms" | bc -l)"
