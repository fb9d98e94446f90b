#!/usr/bin/env bash
# The IDE's start-up bench: lumide on the GTK back end against a GTK 3
# window of the same face (peer_gtk.c), interleaved round after round on
# one core under one Xvfb, each run measured by samples/orders/bench/
# measure.py (exec to the first complete paint, peak RSS). Goals on the
# medians: time to first paint <= 1.0 x the peer's, peak memory <= 1.5 x.
#
#   lumide/bench/bench.sh [--rounds N] [--core K]
#   LUMIDE names the program (default: the repository's out/bin/lumide).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lumide=${LUMIDE:-$root/out/bin/lumide}
measure=$root/samples/orders/bench/measure.py
rounds=10
core=3
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --core) core=$2; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$lumide" ] || { echo "bench.sh: no lumide at $lumide (scripts/build.sh builds it)" >&2; exit 127; }
x_core=$(( (core + 1) % $(nproc) ))
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumide-bench-XXXXXX")
x_pid=
finish() {
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
cc -std=c11 -D_GNU_SOURCE -O2 "$here/peer_gtk.c" $(pkg-config --cflags --libs gtk+-3.0) -o "$scratch/peer_gtk"
exec 3>"$scratch/display"
taskset -c "$x_core" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")
export FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}

value() { sed -n "s/^$1 \([-0-9.]*\)$/\1/p" "$2" | head -n1; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print -1; else if (NR % 2) print v[(NR + 1) / 2];
                                                else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$scratch/ours"; : >"$scratch/peer"
for round in $(seq "$rounds"); do
  # A fresh data folder and registry each round: a first start.
  home=$scratch/home.$round; mkdir -p "$home/config" "$home/runtime" "$home/documents"; chmod 700 "$home/runtime"
  log=$scratch/ours.$round
  XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime XDG_DOCUMENTS_DIR=$home/documents \
    LUM_WINDOW_BACKEND=gtk "$measure" "stats: first-paint-ms" taskset -c "$core" "$lumide" --backend gtk --no-splash \
    --exit-after-paint >"$log" 2>&1 || { echo "bench: round $round: lumide failed:" >&2; cat "$log" >&2; exit 1; }
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" >>"$scratch/ours"
  log=$scratch/peer.$round
  "$measure" "peer: first-paint-ms" taskset -c "$core" "$scratch/peer_gtk" >"$log" 2>&1 ||
    { echo "bench: round $round: the peer failed:" >&2; cat "$log" >&2; exit 1; }
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" >>"$scratch/peer"
  echo "bench: round $round: ours $(tail -n1 "$scratch/ours") peer $(tail -n1 "$scratch/peer") (exec-to-paint ms, peak kB)"
done
ours_ms=$(cut -d' ' -f1 "$scratch/ours" | median); peer_ms=$(cut -d' ' -f1 "$scratch/peer" | median)
ours_kb=$(cut -d' ' -f2 "$scratch/ours" | median); peer_kb=$(cut -d' ' -f2 "$scratch/peer" | median)
awk -v om="$ours_ms" -v pm="$peer_ms" -v ok="$ours_kb" -v pk="$peer_kb" 'BEGIN {
  printf "bench: median exec-to-paint ms: ours %.1f, peer %.1f, ratio %.2f (goal <= 1.00: %s)\n",
         om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed"
  printf "bench: median peak RSS kB: ours %d, peer %d, ratio %.2f (goal <= 1.50: %s)\n",
         ok, pk, ok / pk, ok / pk <= 1.5 ? "met" : "missed"
}'
