#!/usr/bin/env bash
# The paste bench: the 500 components of the generated form copied on one
# design canvas and pasted into an empty form on a second one until it is
# repainted (lumide_formpaste_bench, on the GTK back end) against GTK 3
# building the same 500 widgets from the same clipboard document, parsed
# with libxml2, into a window painted once (peer_gtk.c given the
# document), interleaved round after round (the side that goes first
# alternates) on one core under one Xvfb. Printed: each side's median and
# their ratio (goal: <= 1.0).
#
#   lumide/formdesigner/bench/paste_bench.sh [--rounds N] [--core K]
#   FORMPASTE_BENCH names our program (default build/release/bin/lumide_formpaste_bench,
#   built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
. "$root/scripts/bench-display.sh"
bench_setup paste_bench.sh "${FORMPASTE_BENCH:-$root/build/release/bin/lumide_formpaste_bench}" 13 "$@"
bench_build_gtk_peer peer_gtk.c
python3 "$here/make_form.py" 500 "$scratch/form" >/dev/null

bench_start_xvfb "$x_core" "$scratch"
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}

# The clipboard's document, as our side copies it: the peer's input.
XDG_CONFIG_HOME=$(mktemp -d "$scratch/home-XXXXXX") LUM_WINDOW_BACKEND=gtk \
  "$ours_program" "$scratch/form" --text "$scratch/clipboard.xml" >"$scratch/first.log" 2>&1 ||
  { echo "bench: our side failed:" >&2; cat "$scratch/first.log" >&2; exit 1; }

run() {
  local side=$1 log=$scratch/run.log home
  if [ "$side" = ours ]; then
    home=$(mktemp -d "$scratch/home-XXXXXX")
    XDG_CONFIG_HOME=$home LUM_WINDOW_BACKEND=gtk taskset -c "$core" "$ours_program" "$scratch/form" >"$log" 2>&1 ||
      { echo "bench: our side failed:" >&2; cat "$log" >&2; exit 1; }
    value "ours: paste-ms" "$log" >>"$scratch/ours"
  else
    taskset -c "$core" "$scratch/peer_gtk" "$scratch/clipboard.xml" >"$log" 2>&1 ||
      { echo "bench: the peer failed:" >&2; cat "$log" >&2; exit 1; }
    value "peer: first-paint-ms" "$log" >>"$scratch/peer"
  fi
}

: >"$scratch/ours"; : >"$scratch/peer"
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then run ours; run peer; else run peer; run ours; fi
  echo "bench: round $round: ours $(tail -n1 "$scratch/ours") ms, peer $(tail -n1 "$scratch/peer") ms"
done
om=$(median <"$scratch/ours"); pm=$(median <"$scratch/peer")
awk -v om="$om" -v pm="$pm" -v r="$rounds" 'BEGIN {
  printf "bench: copy and paste of 500 components until painted, median of %d: ours %.1f ms, GTK 3 peer %.1f ms, ratio %.2f (goal <= 1.0: %s)\n",
         r, om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed" }'
