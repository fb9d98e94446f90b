#!/usr/bin/env bash
# The generator's memory bench beside its peer, in one run: a whole
# project run of the program over the orders sample and over generated
# projects of each size (make_units_project.py, forms of 60 components),
# and peer_xml2json over the same files (the application, its type
# definition, global variables and forms), round after round on one core,
# alternating. Prints the median peak resident memory of each and the
# program's ratio to the peer, and how both grow from size to size, and
# the floor under them: the program's peak when it only prints its usage,
# which is what mapping its libraries costs before any work. With
# --other, a second generator (an older build, say) runs in the same
# rounds, so that a change is measured before and after side by side.
# With --breakdown, the program (on the orders sample and printing its
# usage) and the peer run once more under gdb, stopped as they exit, and
# smaps_breakdown.py prints what their resident memory holds: code, symbol
# and relocation tables, relocated data, constants, heap, each file's share.
#
#   lumemit/bench/run_memory_bench.sh [--rounds N] [--core K] [--breakdown]
#                                     [--sizes "100 1000"] [--other PROGRAM]
#   BUILD names the release build with -DLUM_BENCH=ON (default
#   build/release: bin/lumemit, lumemit_peer_xml2json and the component
#   modules). --other's program finds its own modules and libraries.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${BUILD:-$root/build/release}")
rounds=5
core=2
sizes="100 1000"
other=
breakdown=
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --core) core=$2; shift ;;
    --sizes) sizes=$2; shift ;;
    --other) other=$2; shift ;;
    --breakdown) breakdown=1 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
    *) echo "run_memory_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
ours=$build/bin/lumemit
peer=$(find "$build" -name lumemit_peer_xml2json -type f -perm -u+x | head -1)
[ -x "$ours" ] && [ -n "$peer" ] || { echo "run_memory_bench.sh: build lumemit and the bench targets in $build first" >&2; exit 127; }
[ -z "$other" ] || [ -x "$other" ] || { echo "run_memory_bench.sh: no program $other" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lumemit-memory-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
export HOME=$work/home XDG_CACHE_HOME=$work/home/cache LUM_WINDOW_BACKEND=headless
cases="orders"
cp -r "$root/samples/orders/app" "$work/orders"
for size in $sizes; do
  python3 "$here/make_units_project.py" "$work/p$size" "$size"
  cases+=" p$size"
done

# One figure line: "<program> <case> <peak kB>".
peak() {
  local name=$1 project=$2; shift 2
  /usr/bin/time -f "%M" -o "$work/peak" taskset -c "$core" "$@" >/dev/null 2>&1 ||
    { echo "run_memory_bench.sh: $name failed on $project" >&2; exit 1; }
  echo "$name $project $(tail -1 "$work/peak")" >> "$work/figures"
}
for ((round = 0; round < rounds; ++round)); do
  peak ours usage "$ours" -H
  for project in $cases; do
    folder=$work/$project
    rm -rf "$work/out"
    peak ours "$project" "$ours" -A "$folder/start.jadl" -O "$work/out" -P bench
    if [ -n "$other" ]; then
      rm -rf "$work/out"
      peak other "$project" "$other" -A "$folder/start.jadl" -O "$work/out" -P bench
    fi
    peak peer "$project" "$peer" "$folder/start.jadl" "$folder/td.xml" "$folder/globals.xml" "$folder"/forms/*.jfdl
  done
done

python3 - "$work/figures" $cases <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, project, kb = line.split()
    runs.setdefault((name, project), []).append(int(kb))
cases = sys.argv[2:]
names = [n for n in ("ours", "other", "peer") if any(k[0] == n for k in runs)]
med = {key: statistics.median(values) for key, values in runs.items()}
print("%-10s" % "case" + "".join("%12s" % (n + " kB") for n in names) + "  ours/peer" +
      ("  other/peer" if "other" in names else ""))
for case in cases:
    line = "%-10s" % case + "".join("%12d" % med[(n, case)] for n in names)
    line += "  %8.2fx" % (med[("ours", case)] / med[("peer", case)])
    if "other" in names:
        line += "  %9.2fx" % (med[("other", case)] / med[("peer", case)])
    print(line)
floor = med[("ours", "usage")]
print("floor (the program printing its usage): %d kB, %.2fx the peer's on orders, %.0f%% of ours there"
      % (floor, floor / med[("peer", "orders")], 100 * floor / med[("ours", "orders")]))
sized = [c for c in cases if c.startswith("p")]
for small, large in zip(sized, sized[1:]):
    factor = int(large[1:]) / int(small[1:])
    print("%s to %s (%gx the forms):" % (small, large, factor) +
          "".join(" %s %.2fx" % (n, med[(n, large)] / med[(n, small)]) for n in names))
print("goal: ours/peer <= 2 on the orders sample; growth linear or better")
PY

# The resident pages at exit are the peak's: file pages stay mapped, and
# the heap is freed only at the end.
[ -n "$breakdown" ] || exit 0
command -v gdb >/dev/null || { echo "run_memory_bench.sh: --breakdown needs gdb" >&2; exit 127; }
snapshot() {
  local out=$1; shift
  local copy="smaps = '/proc/%d/smaps' % gdb.selected_inferior().pid"
  copy+="; open('$out', 'w').write(open(smaps).read())"
  gdb -q -batch -ex 'set pagination off' -ex 'catch syscall exit_group' -ex run \
      -ex "python $copy" -ex kill --args "$@" >/dev/null 2>&1
  [ -s "$out" ] || { echo "run_memory_bench.sh: no smaps from $1" >&2; exit 1; }
}
rm -rf "$work/out"
snapshot "$work/ours.smaps" "$ours" -A "$work/orders/start.jadl" -O "$work/out" -P bench
snapshot "$work/usage.smaps" "$ours" -H
snapshot "$work/peer.smaps" "$peer" "$work/orders/start.jadl" "$work/orders/td.xml" \
  "$work/orders/globals.xml" "$work"/orders/forms/*.jfdl
echo
python3 "$here/smaps_breakdown.py" --ours "$build" orders="$work/ours.smaps" \
  usage="$work/usage.smaps" peer="$work/peer.smaps"
