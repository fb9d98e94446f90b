#!/usr/bin/env bash
# The serialiser bench beside its peer, in one run: writes the project
# (make_project.py), then, round after round on one core, alternates
# serialize_bench and peer_xml2json over the same files: the form of
# 2,000 components, the form of 200, and the application (its definition,
# type definition, global variables and 200 forms)
# (serialize_bench with and without the pre-compile). Prints the median
# of each figure over the rounds and the ratios the goals name.
#
#   lumemit/bench/run_bench.sh [--rounds N] [--core K]
#   BUILD names the release build with -DLUM_BENCH=ON (default
#   build/release; lumemit_serialize_bench, lumemit_peer_xml2json and the
#   component modules built there).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build/release}
rounds=5
core=2
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --core) core=$2; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) echo "run_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
ours=$(find "$build" -name lumemit_serialize_bench -type f -perm -u+x | head -1)
peer=$(find "$build" -name lumemit_peer_xml2json -type f -perm -u+x | head -1)
[ -n "$ours" ] && [ -n "$peer" ] || { echo "run_bench.sh: build the bench targets in $build first" >&2; exit 127; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumemit-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
python3 "$here/make_project.py" "$scratch"
forms=$(ls "$scratch"/forms/*.jfdl)

# One figure line: "<case> <ms> <rss_kb> <written>".
run() {
  local name=$1; shift
  local line
  line=$(taskset -c "$core" "$@")
  echo "$name $(echo "$line" | awk '{print $2, $4, $6}')" >> "$scratch/figures"
}
for ((round = 0; round < rounds; ++round)); do
  run ours_form2000 "$ours" "$scratch" form "$scratch/form_2000.jfdl" --no-precompile
  run peer_form2000 "$peer" "$scratch/form_2000.jfdl"
  run ours_form2000_pre "$ours" "$scratch" form "$scratch/form_2000.jfdl"
  run ours_form200 "$ours" "$scratch" form "$scratch/form_200.jfdl" --no-precompile
  run peer_form200 "$peer" "$scratch/form_200.jfdl"
  run ours_app "$ours" "$scratch" app "$scratch" --no-precompile
  # shellcheck disable=SC2086
  run peer_app "$peer" "$scratch/start.jadl" "$scratch/td.xml" "$scratch/globals.xml" $forms
  run ours_app_pre "$ours" "$scratch" app "$scratch"
done

python3 - "$scratch/figures" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, ms, rss, written = line.split()
    runs.setdefault(name, []).append((float(ms), int(rss), int(written)))
med = {name: (statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows), rows[0][2])
       for name, rows in runs.items()}
print("%-20s %10s %10s %12s" % ("case", "median ms", "rss KiB", "bytes out"))
for name, (ms, rss, written) in med.items():
    print("%-20s %10.2f %10d %12d" % (name, ms, rss, written))
def ratio(a, b):
    return med[a][0] / med[b][0]
print("form 2000 / peer      %.2fx (goal <= 3)" % ratio("ours_form2000", "peer_form2000"))
print("application / peer    %.2fx (goal <= 3)" % ratio("ours_app", "peer_app"))
print("form 2000 / form 200  %.2fx (goal <= ~11)" % ratio("ours_form2000", "ours_form200"))
print("time per form (app)   %.2f ms" % (med["ours_app"][0] / 200))
for case in ("form2000", "app"):
    pre, plain = med["ours_%s_pre" % case][0], med["ours_%s" % case][0]
    print("pre-compile share %-8s %.0f%% (%.2f of %.2f ms)" % (case, 100 * (pre - plain) / pre, pre - plain, pre))
PY
