#!/usr/bin/env bash
# The form-open bench: a generated form opened onto the design canvas on
# the GTK back end (lumide_formopen_bench) against GTK 3 building the same
# widgets from the same file (peer_gtk.c), interleaved round after round
# (the side that goes first alternates) on one core under one Xvfb. Each
# run is one process: the time from the form file's read to the first
# complete paint, one full repaint, and the resident memory the load
# added. The 500-component form (250 Buttons, 100 Edits, 50 Statics, 25
# Divs of three Buttons) is timed; memory is also taken at 250 and 1,000.
# Printed: the medians, their ratios (goal for the open: <= 1.0) and the
# memory per component between the sizes (at most linear).
#
#   lumide/formdesigner/bench/bench.sh [--rounds N] [--core K]
#   FORMOPEN_BENCH names our program (default build/release/bin/lumide_formopen_bench,
#   built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/bench-display.sh"
bench_setup bench.sh "${FORMOPEN_BENCH:-$root/build/release/bin/lumide_formopen_bench}" 15 "$@"
bench_build_gtk_peer peer_gtk.c
sizes="500 250 1000"
for n in $sizes; do python3 "$here/make_form.py" "$n" "$scratch/form$n" >/dev/null; done

bench_start_xvfb "$x_core" "$scratch"
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}


# One run of a side ("ours" or "peer") on the form of $2 components; its
# first paint, repaint and load memory appended to $scratch/<side>$2.
run() {
  local side=$1 n=$2 log=$scratch/run.log home
  if [ "$side" = ours ]; then
    # A fresh per-user store each run, as a first open.
    home=$(mktemp -d "$scratch/home-XXXXXX")
    XDG_CONFIG_HOME=$home LUM_WINDOW_BACKEND=gtk taskset -c "$core" "$ours_program" "$scratch/form$n" >"$log" 2>&1 ||
      { echo "bench: our side failed on $n components:" >&2; cat "$log" >&2; exit 1; }
  else
    taskset -c "$core" "$scratch/peer_gtk" "$scratch/form$n/Base/bench.jfdl" >"$log" 2>&1 ||
      { echo "bench: the peer failed on $n components:" >&2; cat "$log" >&2; exit 1; }
    [ "$(value 'peer: components' "$log")" = "$n" ] || { echo "bench: the peer built another form:" >&2; cat "$log" >&2; exit 1; }
  fi
  echo "$(value "$side: first-paint-ms" "$log") $(value "$side: repaint-ms" "$log") $(value "$side: load-rss-kb" "$log")" \
    >>"$scratch/$side$n"
}

for n in $sizes; do : >"$scratch/ours$n"; : >"$scratch/peer$n"; done
for round in $(seq "$rounds"); do
  for n in $sizes; do
    if [ $((round % 2)) = 1 ]; then run ours "$n"; run peer "$n"; else run peer "$n"; run ours "$n"; fi
  done
  echo "bench: round $round at 500: ours $(tail -n1 "$scratch/ours500") peer $(tail -n1 "$scratch/peer500")" \
       "(first paint ms, repaint ms, load kB)"
done

column() { cut -d' ' -f"$1" "$2" | median; }
report() {
  local title=$1 field=$2 unit=$3 goal=$4 om pm
  om=$(column "$field" "$scratch/ours500"); pm=$(column "$field" "$scratch/peer500")
  awk -v t="$title" -v u="$unit" -v om="$om" -v pm="$pm" -v goal="$goal" -v r="$rounds" 'BEGIN {
    verdict = goal == "" ? "" : sprintf(" (goal <= %s: %s)", goal, om / pm <= goal ? "met" : "missed")
    printf "bench: %s, 500 components, median of %d: ours %.1f %s, peer %.1f %s, ratio %.2f%s\n",
           t, r, om, u, pm, u, om / pm, verdict }'
}
report "open to first complete paint" 1 ms 1.0
report "full repaint" 2 ms ""
for side in ours peer; do
  line="bench: $side: memory the load added, median kB:"
  for n in $sizes; do line="$line $n: $(column 3 "$scratch/$side$n")"; done
  m250=$(column 3 "$scratch/${side}250"); m500=$(column 3 "$scratch/${side}500"); m1000=$(column 3 "$scratch/${side}1000")
  echo "$line; kB a component 250->500 $(awk -v a="$m250" -v b="$m500" 'BEGIN { printf "%.1f", (b - a) / 250 }')," \
       "500->1000 $(awk -v a="$m500" -v b="$m1000" 'BEGIN { printf "%.1f", (b - a) / 500 }')"
done
echo "bench: open time at 250 and 1000 (median ms, ours / peer):" \
     "$(column 1 "$scratch/ours250") / $(column 1 "$scratch/peer250"), $(column 1 "$scratch/ours1000") / $(column 1 "$scratch/peer1000")"
