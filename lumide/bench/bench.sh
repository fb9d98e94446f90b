#!/usr/bin/env bash
# The IDE's bench: lumide on the GTK back end against GTK 3 programs of the
# same face, interleaved round after round on one core under one Xvfb,
# each start measured by samples/orders/bench/measure.py (exec to the first
# complete paint, peak RSS). Three pairs a round:
#   - the empty IDE against peer_gtk.c;
#   - the IDE started on a fresh copy of the orders project with its entry
#     form open in the designer, against peer_gtk_project.c, whose window
#     holds the same project's files and the entry form's components as GTK
#     widgets; our start must report the form on the designer with its
#     components, the peer the widgets it built;
#   - select-and-drag of the 500 components of a generated form on the
#     design canvas (lumide_formdrag_bench, a press, STEPS one-pixel moves
#     each painted to the screen, the release) against peer_gtk_drag.c
#     moving 500 widgets in a GtkFixed as many times, painting each step;
#     both must report every component moved.
# Goals on the medians: time to first paint <= 1.0 x the peer's, peak
# memory <= 1.5 x; a drag step <= 1.0 x the peer's.
#
#   lumide/bench/bench.sh [--rounds N] [--core K] [--steps S] [--no-drag]
#   LUMIDE names the program (default: the repository's out/bin/lumide);
#   FORMDRAG_BENCH the drag program (default
#   build/release/bin/lumide_formdrag_bench, built with -DLUM_BENCH=ON);
#   --no-drag leaves the drag pair out (the starts only, no bench build).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lumide=${LUMIDE:-$root/out/bin/lumide}
formdrag=${FORMDRAG_BENCH:-$root/build/release/bin/lumide_formdrag_bench}
measure=$root/samples/orders/bench/measure.py
. "$root/scripts/bench-display.sh"
rounds=10
core=3
steps=60
drags=1
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --core) core=$2; shift ;;
    --steps) steps=$2; shift ;;
    --no-drag) drags=0 ;;
    -h|--help) sed -n '2,24p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$lumide" ] || { echo "bench.sh: no lumide at $lumide (scripts/build.sh builds it)" >&2; exit 127; }
[ "$drags" = 0 ] || [ -x "$formdrag" ] || { echo "bench.sh: no drag program at $formdrag (build with -DLUM_BENCH=ON)" >&2; exit 127; }
x_core=$(( (core + 1) % $(nproc) ))
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumide-bench-XXXXXX")
x_pid=
finish() {
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
cc -std=c11 -D_GNU_SOURCE -O2 "$here/peer_gtk.c" $(pkg-config --cflags --libs gtk+-3.0) -o "$scratch/peer_gtk"
cc -std=c11 -D_GNU_SOURCE -O2 "$here/peer_gtk_project.c" $(pkg-config --cflags --libs gtk+-3.0 libxml-2.0) \
  -o "$scratch/peer_gtk_project"
cc -std=c11 -D_GNU_SOURCE -O2 "$here/peer_gtk_drag.c" $(pkg-config --cflags --libs gtk+-3.0 libxml-2.0) \
  -o "$scratch/peer_gtk_drag"
python3 "$here/make_drag_form.py" 500 "$scratch/drag" >/dev/null
sample=$root/samples/orders/app
bench_start_xvfb "$x_core" "$scratch"
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}


# One measured run of lumide: a fresh data folder and registry (a first
# start), its figures appended to the file $1; the rest are lumide's
# arguments after the usual ones.
ours() {
  local into=$1 home log
  shift
  home=$(mktemp -d "$scratch/home-XXXXXX"); mkdir -p "$home/config" "$home/runtime" "$home/documents"
  chmod 700 "$home/runtime"
  log=$home/log
  XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime XDG_DOCUMENTS_DIR=$home/documents \
    LUM_WINDOW_BACKEND=gtk "$measure" "stats: first-paint-ms" taskset -c "$core" "$lumide" --backend gtk --no-splash \
    --exit-after-paint "$@" >"$log" 2>&1 || { echo "bench: lumide $* failed:" >&2; cat "$log" >&2; exit 1; }
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" >>"$into"
  log_kept=$log
}

# One measured run of a peer program, its figures appended to $1.
peer() {
  local into=$1 log=$scratch/peer.log
  shift
  "$measure" "peer: first-paint-ms" taskset -c "$core" "$@" >"$log" 2>&1 ||
    { echo "bench: the peer $1 failed:" >&2; cat "$log" >&2; exit 1; }
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" >>"$into"
  components=$(value 'peer: components' "$log")
}

# The medians of ours ($2) against the peer's ($3) under the title $1.
verdict() {
  local om pm ok pk
  om=$(cut -d' ' -f1 "$2" | median); pm=$(cut -d' ' -f1 "$3" | median)
  ok=$(cut -d' ' -f2 "$2" | median); pk=$(cut -d' ' -f2 "$3" | median)
  awk -v t="$1" -v om="$om" -v pm="$pm" -v ok="$ok" -v pk="$pk" 'BEGIN {
    printf "bench: %s: median exec-to-paint ms: ours %.1f, peer %.1f, ratio %.2f (goal <= 1.00: %s)\n",
           t, om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed"
    printf "bench: %s: median peak RSS kB: ours %d, peer %d, ratio %.2f (goal <= 1.50: %s)\n",
           t, ok, pk, ok / pk, ok / pk <= 1.5 ? "met" : "missed"
  }'
}

components=
designed=
# One drag run of a side: its step time appended to $1; the run must have
# moved every one of the form's 500 components.
drag() {
  local into=$1 log=$scratch/drag.log
  shift
  taskset -c "$core" "$@" >"$log" 2>&1 || { echo "bench: the drag run $* failed:" >&2; cat "$log" >&2; exit 1; }
  local side=ours
  grep -q '^peer: ' "$log" && side=peer
  if [ "$(value "$side: components" "$log")" != 500 ] || [ "$(value "$side: moved" "$log")" != 500 ]; then
    echo "bench: the drag run $* did not move the 500 components:" >&2; cat "$log" >&2; exit 1
  fi
  value "$side: step-ms" "$log" >>"$into"
}

for file in ours peer ours_project peer_project ours_drag peer_drag; do : >"$scratch/$file"; done
for round in $(seq "$rounds"); do
  ours "$scratch/ours"
  peer "$scratch/peer" "$scratch/peer_gtk"
  # The project pair on a fresh copy each round: the IDE writes the
  # project file it opens start.jadl as, and opens the entry form in the
  # designer after it.
  copy=$scratch/orders.$round; mkdir -p "$copy"; cp -R "$sample" "$copy/"
  ours "$scratch/ours_project" "$copy/app/start.jadl" "$copy/app/forms/entry.jfdl"
  designed=$(sed -n 's/^stats: designer-form .*entry\.jfdl components \([0-9]*\)$/\1/p' "$log_kept")
  [ -n "$designed" ] && [ "$designed" -gt 0 ] ||
    { echo "bench: our start did not show the entry form in the designer:" >&2; cat "$log_kept" >&2; exit 1; }
  peer "$scratch/peer_project" "$scratch/peer_gtk_project" "$copy/app" "$copy/app/forms/entry.jfdl"
  # The side that drags first alternates.
  if [ "$drags" = 0 ]; then
    :
  elif [ $((round % 2)) = 1 ]; then
    drag "$scratch/ours_drag" "$formdrag" "$scratch/drag" "$steps"
    drag "$scratch/peer_drag" "$scratch/peer_gtk_drag" "$scratch/drag/Base/bench.jfdl" "$steps"
  else
    drag "$scratch/peer_drag" "$scratch/peer_gtk_drag" "$scratch/drag/Base/bench.jfdl" "$steps"
    drag "$scratch/ours_drag" "$formdrag" "$scratch/drag" "$steps"
  fi
  echo "bench: round $round: empty ours $(tail -n1 "$scratch/ours") peer $(tail -n1 "$scratch/peer");" \
       "orders project ours $(tail -n1 "$scratch/ours_project") peer $(tail -n1 "$scratch/peer_project")" \
       "(exec-to-paint ms, peak kB)$([ "$drags" = 0 ] ||
         echo "; drag step ours $(tail -n1 "$scratch/ours_drag") peer $(tail -n1 "$scratch/peer_drag") ms")"
done
verdict "the empty IDE" "$scratch/ours" "$scratch/peer"
echo "bench: the orders project: ours opens start.jadl as its project and the entry form in the designer" \
     "($designed components on the form); the peer shows its $components components"
verdict "the orders project" "$scratch/ours_project" "$scratch/peer_project"
[ "$drags" = 0 ] && exit 0
od=$(median <"$scratch/ours_drag"); pd=$(median <"$scratch/peer_drag")
awk -v od="$od" -v pd="$pd" -v s="$steps" 'BEGIN {
  printf "bench: select-and-drag of 500 components, %d steps: median ms a step: ours %.3f, peer %.3f, ratio %.2f (goal <= 1.00: %s)\n",
         s, od, pd, od / pd, od / pd <= 1.0 ? "met" : "missed"
}'
