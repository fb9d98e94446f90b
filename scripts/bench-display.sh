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

# The common start of a bench script, after it has set `here` and `root`:
#   bench_setup NAME PROGRAM HELP_LAST_LINE "$@"
# reads --rounds N (default 11) and --core K (default 3; Xvfb runs on the
# core after it, x_core), prints the script's lines 2..HELP_LAST_LINE for
# --help, refuses other options, checks that PROGRAM (ours) is there, and
# makes the scratch folder that the exit trap removes with the X server.
bench_setup() {
  bench_name=$1 ours_program=$2
  local help_last=$3
  shift 3
  rounds=11
  core=3
  while [ $# -gt 0 ]; do
    case "$1" in
      --rounds) rounds=$2; shift ;;
      --core) core=$2; shift ;;
      -h|--help) sed -n "2,${help_last}p" "$0"; exit 0 ;;
      *) echo "$bench_name: unknown option $1" >&2; exit 2 ;;
    esac
    shift
  done
  [ -x "$ours_program" ] || { echo "$bench_name: no program at $ours_program (build with -DLUM_BENCH=ON)" >&2; exit 127; }
  x_core=$(( (core + 1) % $(nproc) ))
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/${bench_name%.sh}-XXXXXX")
  x_pid=
  trap bench_finish EXIT
}

bench_finish() {
  [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
  rm -rf "$scratch"
}

# bench_build_gtk_peer SOURCE: the GTK 3 peer SOURCE (beside the script, C
# with libxml2) built into the scratch folder under its own name.
bench_build_gtk_peer() {
  cc -std=c11 -D_GNU_SOURCE -O2 -I"$here" "$here/$1" $(pkg-config --cflags --libs gtk+-3.0 libxml-2.0) \
    -o "$scratch/$(basename "$1" .c)"
}
