#!/usr/bin/env bash
# The form-undo bench: on the generated 500-component form (make_form.py),
# the design canvas on the GTK back end (lumide_formundo_bench) undoing one
# drag of the whole selection by 40 pixels until the canvas has repainted,
# against GTK 3 moving the same 500 widgets of its GtkFixed back to their
# recorded places and painting once (peer_gtk_undo.c), interleaved round
# after round (the side that goes first alternates) on one core under one
# Xvfb, one process a run. Beside it, our Select All, Delete and Undo of
# the deletion of the whole form at 250, 500 and 1,000 components, each
# against that form's open time. Printed: the medians, the move's ratio
# (goal <= 1.0) and how each step grows between the sizes (at most
# linearly: its share of the open time stays level).
#
#   lumide/formdesigner/bench/undo_bench.sh [--rounds N] [--core K]
#   FORMUNDO_BENCH names our program (default build/release/bin/lumide_formundo_bench,
#   built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/bench-display.sh"
bench_setup undo_bench.sh "${FORMUNDO_BENCH:-$root/build/release/bin/lumide_formundo_bench}" 16 "$@"
bench_build_gtk_peer peer_gtk_undo.c
sizes="500 250 1000"
for n in $sizes; do python3 "$here/make_form.py" "$n" "$scratch/form$n" >/dev/null; done

bench_start_xvfb "$x_core" "$scratch"
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}

# One run of a side on the form of $2 components, its figures appended to
# $scratch/<side>$2: ours "open move-undo select-all delete delete-undo",
# the peer's "move-undo".
run() {
  local side=$1 n=$2 log=$scratch/run.log home
  if [ "$side" = ours ]; then
    home=$(mktemp -d "$scratch/home-XXXXXX")
    XDG_CONFIG_HOME=$home LUM_WINDOW_BACKEND=gtk taskset -c "$core" "$ours_program" "$scratch/form$n" >"$log" 2>&1 ||
      { echo "bench: our side failed on $n components:" >&2; cat "$log" >&2; exit 1; }
    [ "$(value 'ours: components' "$log")" = "$n" ] || { echo "bench: we selected another count:" >&2; cat "$log" >&2; exit 1; }
    echo "$(value 'ours: open-ms' "$log") $(value 'ours: move-undo-ms' "$log") $(value 'ours: select-all-ms' "$log")" \
         "$(value 'ours: delete-ms' "$log") $(value 'ours: delete-undo-ms' "$log")" >>"$scratch/ours$n"
  else
    taskset -c "$core" "$scratch/peer_gtk_undo" "$scratch/form$n/Base/bench.jfdl" >"$log" 2>&1 ||
      { echo "bench: the peer failed on $n components:" >&2; cat "$log" >&2; exit 1; }
    [ "$(value 'peer: components' "$log")" = "$n" ] || { echo "bench: the peer built another form:" >&2; cat "$log" >&2; exit 1; }
    value 'peer: move-undo-ms' "$log" >>"$scratch/peer$n"
  fi
}

: >"$scratch/peer500"
for n in $sizes; do : >"$scratch/ours$n"; done
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then run ours 500; run peer 500; else run peer 500; run ours 500; fi
  run ours 250
  run ours 1000
  echo "bench: round $round at 500: ours $(tail -n1 "$scratch/ours500") (open, move undo, select all, delete," \
       "delete undo ms), peer move undo $(tail -n1 "$scratch/peer500") ms"
done

column() { cut -d' ' -f"$1" "$2" | median; }
om=$(column 2 "$scratch/ours500"); pm=$(median <"$scratch/peer500")
awk -v om="$om" -v pm="$pm" -v r="$rounds" 'BEGIN {
  printf "bench: Undo of a 40-pixel drag of all 500 components to the repaint, median of %d: ours %.1f ms, peer %.1f ms, ratio %.2f (goal <= 1.0: %s)\n",
         r, om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed" }'
for step in "3 select all" "4 delete" "5 undo of the deletion"; do
  field=${step%% *}; name=${step#* }
  line="bench: $name, median ms (share of the open):"
  for n in 250 500 1000; do
    line="$line $n: $(column "$field" "$scratch/ours$n") ($(awk -v a="$(column "$field" "$scratch/ours$n")" \
      -v b="$(column 1 "$scratch/ours$n")" 'BEGIN { printf "%.2f", a / b }'))"
  done
  echo "$line"
done
echo "bench: open, median ms: 250: $(column 1 "$scratch/ours250"), 500: $(column 1 "$scratch/ours500")," \
     "1000: $(column 1 "$scratch/ours1000")"
