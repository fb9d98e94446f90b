#!/usr/bin/env bash
# The property-edit bench: on the generated 500-component form, Select All
# with one colour edit from the grid (one message 3024) and one drag of the
# whole selection (one message 2125), each until repainted, on the design
# canvas on the GTK back end (lumide_formedit_bench) against GTK 3 setting
# the same colour on the form's widgets through one CSS provider and moving
# them with gtk_fixed_move, each painted once (peer_edits_gtk.c);
# interleaved round after round (the side that goes first alternates), one
# process a run, on one core under one Xvfb. Printed: each side's medians
# and their ratios (goal: each <= 1.0).
#
#   lumide/formdesigner/bench/edit_bench.sh [--rounds N] [--core K]
#   FORMEDIT_BENCH names our program (default build/release/bin/lumide_formedit_bench,
#   built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/bench-display.sh"
bench_setup edit_bench.sh "${FORMEDIT_BENCH:-$root/build/release/bin/lumide_formedit_bench}" 14 "$@"
bench_build_gtk_peer peer_edits_gtk.c
python3 "$here/make_form.py" 500 "$scratch/form" >/dev/null
bench_start_xvfb "$x_core" "$scratch"
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}

# One run of a side ("ours" or "peer"); its colour and drag times appended
# to $scratch/<side>.
run() {
  local side=$1 log=$scratch/run.log home
  if [ "$side" = ours ]; then
    home=$(mktemp -d "$scratch/home-XXXXXX")
    XDG_CONFIG_HOME=$home LUM_WINDOW_BACKEND=gtk taskset -c "$core" "$ours_program" "$scratch/form" >"$log" 2>&1 ||
      { echo "bench: our side failed:" >&2; cat "$log" >&2; exit 1; }
  else
    taskset -c "$core" "$scratch/peer_edits_gtk" "$scratch/form/Base/bench.jfdl" >"$log" 2>&1 ||
      { echo "bench: the peer failed:" >&2; cat "$log" >&2; exit 1; }
  fi
  echo "$(value "$side: colour-ms" "$log") $(value "$side: drag-ms" "$log") $(value "$side: components" "$log")" \
    >>"$scratch/$side"
}

: >"$scratch/ours"; : >"$scratch/peer"
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then run ours; run peer; else run peer; run ours; fi
  echo "bench: round $round: ours $(tail -n1 "$scratch/ours") peer $(tail -n1 "$scratch/peer") (colour ms, drag ms, components)"
done

column() { cut -d' ' -f"$1" "$2" | median; }
report() {
  local title=$1 field=$2 om pm
  om=$(column "$field" "$scratch/ours"); pm=$(column "$field" "$scratch/peer")
  awk -v t="$title" -v om="$om" -v pm="$pm" -v r="$rounds" 'BEGIN {
    printf "bench: %s, the 500-component form, median of %d: ours %.1f ms, peer %.1f ms, ratio %.2f (goal <= 1.0: %s)\n",
           t, r, om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed" }'
}
report "Select All and one colour edit until repainted" 1
report "one drag of the whole selection until repainted" 2
