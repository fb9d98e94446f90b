# Shared pieces of the side-by-side benches that run under their own X
# server: sourced, never run. Gives
#   bench_start_xvfb CORE SCRATCH  starts Xvfb on core CORE, its display
#                                  number read back through SCRATCH/display;
#                                  sets x_pid (for the caller's exit trap)
#                                  and exports DISPLAY
#   value NAME FILE                the number after "NAME " on its own line
#   median                         the median of the numbers on stdin (-1
#                                  when there are none)

bench_start_xvfb() {
  local core=$1 scratch=$2
  exec 3>"$scratch/display"
  taskset -c "$core" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  x_pid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  if [ ! -s "$scratch/display" ]; then
    echo "bench: Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$(head -n1 "$scratch/display")
}

value() { sed -n "s/^$1 \([-0-9.]*\)$/\1/p" "$2" | head -n1; }

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print -1; else if (NR % 2) print v[(NR + 1) / 2];
                                      else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
