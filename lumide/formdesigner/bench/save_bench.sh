#!/usr/bin/env bash
# The form-save bench: the form view's save of the generated 500-component
# form (lumide_formsave_bench: the saved shape, the serialisation, the file
# replaced whole through a temporary file with fsync, the canvas's
# snapshot) against xmllint --format parsing and writing the same file,
# both 100 times a run, interleaved round after round (the side that goes
# first alternates) on one core, in the same folder. Printed: each side's
# median over the rounds and their ratio (goal: <= 1.0).
#
#   lumide/formdesigner/bench/save_bench.sh [--rounds N] [--core K]
#   FORMSAVE_BENCH names our program (default build/release/bin/lumide_formsave_bench,
#   built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/bench-display.sh"
bench_setup save_bench.sh "${FORMSAVE_BENCH:-$root/build/release/bin/lumide_formsave_bench}" 12 "$@"
command -v xmllint >/dev/null || { echo "save_bench.sh: no xmllint" >&2; exit 127; }
python3 "$here/make_form.py" 500 "$scratch/form" >/dev/null
form=$scratch/form/Base/bench.jfdl

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run() {
  local side=$1 log=$scratch/run.log
  if [ "$side" = ours ]; then
    taskset -c "$core" "$ours_program" "$form" "$scratch/ours.jfdl" 100 >"$log" 2>&1 ||
      { echo "bench: our side failed:" >&2; cat "$log" >&2; exit 1; }
    awk '/^ours: save-ms/ { print $3 }' "$log" >>"$scratch/ours"
  else
    taskset -c "$core" xmllint --repeat --timing --format "$form" --output "$scratch/peer.xml" >"$log" 2>&1 ||
      { echo "bench: xmllint failed:" >&2; cat "$log" >&2; exit 1; }
    awk '/iterations took/ { print $(NF - 1) }' "$log" >>"$scratch/peer"
  fi
}

: >"$scratch/ours"; : >"$scratch/peer"
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then run ours; run peer; else run peer; run ours; fi
  echo "bench: round $round: ours $(tail -n1 "$scratch/ours") ms, xmllint $(tail -n1 "$scratch/peer") ms (100 saves)"
done
om=$(median <"$scratch/ours"); pm=$(median <"$scratch/peer")
awk -v om="$om" -v pm="$pm" -v r="$rounds" 'BEGIN {
  printf "bench: save of the 500-component form, 100 a run, median of %d: ours %.1f ms, xmllint --format %.1f ms, ratio %.2f (goal <= 1.0: %s)\n",
         r, om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed" }'
