#!/usr/bin/env bash
# The orders sample's speed and memory bench: the engine (lumrun, headless)
# against a GTK 3 peer of the same window (peer_gtk.c), in the same run,
# round after round on the same core, then the save round trip on the
# host face (save_bench.cpp). See README.md for what each figure means.
#
#   samples/orders/bench/bench.sh [--rounds N] [--core K] [--app DIR]
#                                 [--save-rounds N]
#       --rounds N          rounds of the two starts (default 10)
#       --core K            the core both are pinned to (default 3); the
#                           server and the X server get the next two
#       --app DIR           the application folder served (default ../app)
#       --save-rounds N     rounds of saving (default 10; 0: none)
#   LUMRUN and PREFIX name the engine's program and installed tree
#   (default: the repository's out/).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
prefix=${PREFIX:-$root/out}
lumrun=${LUMRUN:-$prefix/bin/lumrun}
. "$root/scripts/bench-display.sh"
rounds=10
save_rounds=10
core=3
app=$here/../app

while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --save-rounds) save_rounds=$2; shift ;;
    --core) core=$2; shift ;;
    --app) app=$2; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$lumrun" ] || { echo "bench.sh: no lumrun at $lumrun (scripts/build.sh builds it)" >&2; exit 127; }
[ -f "$app/start.jadl" ] || { echo "bench.sh: no start.jadl in $app" >&2; exit 1; }
cores=$(nproc)
server_core=$(( (core + 1) % cores ))
x_core=$(( (core + 2) % cores ))

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orders-bench-XXXXXX")
server_pid=
x_pid=
finish() {
  for pid in "$server_pid" "$x_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap finish EXIT

# --- the programs -------------------------------------------------------
cc -std=c11 -D_GNU_SOURCE -O2 "$here/peer_gtk.c" $(pkg-config --cflags --libs gtk+-3.0 libcurl) -lm \
  -o "$scratch/peer_gtk"
# As samples/host/build.sh builds a host: from the installed tree alone.
${CXX:-c++} -std=c++20 -O2 -I "$prefix/include" "$here/save_bench.cpp" \
  -L "$prefix/lib" -llumcore -Wl,-rpath,"$(cd "$prefix/lib" && pwd)" -o "$scratch/save_bench"

# The engine keeps its caches below XDG_CACHE_HOME: a
# scratch one, so that no earlier run's cache speeds this one up (the
# rounds after the first do find the cache of the first, as a user's
# second start would).
export XDG_CACHE_HOME=$scratch/cache

# --- the server and the X server, once for all rounds -------------------
taskset -c "$server_core" /usr/bin/python3 "$here/../server.py" --port 0 --db "$scratch/orders.db" --app "$app" \
  --record "$scratch/bodies" >"$scratch/server.out" &
server_pid=$!
mkdir -p "$scratch/bodies"
exec 3>"$scratch/display"
taskset -c "$x_core" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
base=
for _ in $(seq 150); do
  base=$(sed -n 's/^READY \(http:\/\/127\.0\.0\.1:[0-9]*\/\)$/\1/p' "$scratch/server.out")
  [ -n "$base" ] && [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -n "$base" ] || { echo "bench.sh: the server was not ready" >&2; exit 1; }
[ -s "$scratch/display" ] || { echo "bench.sh: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
display=:$(head -n1 "$scratch/display")
echo "bench: server $base (core $server_core), Xvfb $display (core $x_core), runs on core $core"

# --- the starts, interleaved --------------------------------------------
: >"$scratch/ours"; : >"$scratch/peer"
for round in $(seq "$rounds"); do
  log=$scratch/ours.$round
  if ! "$here/measure.py" "stats: first-paint-ms" taskset -c "$core" "$lumrun" --backend headless --stats \
       --seconds 30 --until entry.form.loaded=1 "${base}app/start.jadl" >"$log" 2>&1; then
    echo "bench: round $round: lumrun failed:" >&2; cat "$log" >&2; exit 1
  fi
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" \
       "$(value 'stats: first-paint-ms' "$log")" >>"$scratch/ours"
  log=$scratch/peer.$round
  if ! DISPLAY=$display "$here/measure.py" "peer: first-paint-ms" taskset -c "$core" "$scratch/peer_gtk" \
       "$base" >"$log" 2>&1; then
    echo "bench: round $round: the peer failed:" >&2; cat "$log" >&2; exit 1
  fi
  echo "$(value 'measure: exec-to-paint-ms' "$log") $(value 'measure: peak-rss-kb' "$log")" \
       "$(value 'peer: first-paint-ms' "$log")" >>"$scratch/peer"
  echo "bench: round $round: ours $(cut -d' ' -f1,2 <(tail -n1 "$scratch/ours")) peer" \
       "$(cut -d' ' -f1,2 <(tail -n1 "$scratch/peer")) (exec-to-paint ms, peak kB)"
done

ours_ms=$(cut -d' ' -f1 "$scratch/ours" | median); peer_ms=$(cut -d' ' -f1 "$scratch/peer" | median)
ours_kb=$(cut -d' ' -f2 "$scratch/ours" | median); peer_kb=$(cut -d' ' -f2 "$scratch/peer" | median)
ours_in=$(cut -d' ' -f3 "$scratch/ours" | median); peer_in=$(cut -d' ' -f3 "$scratch/peer" | median)
awk -v om="$ours_ms" -v pm="$peer_ms" -v ok="$ours_kb" -v pk="$peer_kb" -v oi="$ours_in" -v pi="$peer_in" 'BEGIN {
  printf "bench: median exec-to-paint ms: ours %.1f, peer %.1f, ratio %.2f (goal <= 1.00: %s)\n",
         om, pm, om / pm, om / pm <= 1.0 ? "met" : "missed"
  printf "bench: median peak RSS kB: ours %d, peer %d, ratio %.2f (goal <= 1.50: %s)\n",
         ok, pk, ok / pk, ok / pk <= 1.5 ? "met" : "missed"
  printf "bench: median in-process first paint ms (ours from Open, peer from main): ours %.1f, peer %.1f\n", oi, pi
}'

# --- the save round trip ------------------------------------------------
if [ "$save_rounds" -gt 0 ]; then
  taskset -c "$core" "$scratch/save_bench" --rounds "$save_rounds" "${base}app/start.jadl" >"$scratch/save" 2>&1 ||
    { echo "bench: save_bench failed:" >&2; cat "$scratch/save" >&2; exit 1; }
  grep '^save: ' "$scratch/save"
  updates=$(grep -l 'type="update"' "$scratch/bodies"/*-orders_save.body 2>/dev/null | wc -l)
  echo "bench: save bodies that carried an updated row: $updates of $save_rounds"
fi
