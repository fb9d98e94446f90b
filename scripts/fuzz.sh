#!/usr/bin/env bash
# Open-ended fuzzing, apart from the test suite (which only replays each
# corpus, unoptimised): builds the fuzz targets with clang under the same
# sanitizers, optimised, in a build of their own (build/fuzz), and runs one
# target, or every target in turn, from a random seed for a given number of
# seconds over its corpus. New inputs go to
# build/fuzz/fuzz-work/found/<target>/, crashes, leaks and time-outs to
# build/fuzz/fuzz-work/found/<target>-crash-... and so on; the corpus in the
# source tree is only read. An input that shows a fault goes into the
# target's corpus together with its fix.
#
#   scripts/fuzz.sh                          every target, 60 seconds each
#   scripts/fuzz.sh TARGET [SECONDS]         one target, e.g. lumcore_fuzz_decotext
#   scripts/fuzz.sh all SECONDS [--jobs N]   every target, SECONDS each, N at
#                                            a time (default 1), each on a
#                                            core of its own
#   scripts/fuzz.sh --list                   the targets' names
#
# The targets are built once, before any runs, so the runs never build.
# Each run starts from a fresh seed, printed with it, so that a find can be
# made again with -seed=. LUM_FUZZ_FLAGS adds libFuzzer flags (e.g.
# LUM_FUZZ_FLAGS=-dict=words.txt); a flag given there wins over one a
# target sets for itself.
set -euo pipefail
source "$(dirname "$0")/common.sh"

case "${1:-}" in
  -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
esac

fuzz="$root/build/fuzz"
configure "$fuzz" clang clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUM_SANITIZE=ON -DLUM_TESTS=OFF -DLUM_FUZZ=ON -DLUM_WERROR=ON
# Each target leaves the path of its corpus in fuzz-targets/<name>.
mapfile -t all < <(ls "$fuzz/fuzz-targets")
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${all[@]}"
  exit 0
fi

target=${1:-all}
seconds=${2:-60}
parallel=1
if [ "${3:-}" = --jobs ] && [[ "${4:-}" =~ ^[1-9][0-9]*$ ]]; then
  parallel=$4
elif [ -n "${3:-}" ]; then
  echo "fuzz: usage: scripts/fuzz.sh all SECONDS [--jobs N]" >&2
  exit 2
fi
if [ "$target" = all ]; then
  targets=("${all[@]}")
elif [ -f "$fuzz/fuzz-targets/$target" ]; then
  targets=("$target")
else
  echo "fuzz: no target $target (scripts/fuzz.sh --list names them)" >&2
  exit 2
fi
cmake --build "$fuzz" -j "$jobs" --target "${targets[@]}"

# intercept_tls_get_addr=0: see LUM_LEAK_CHECK_ASAN_OPTIONS in cmake/LumHelpers.cmake.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
# The system libraries' own leaks (fontconfig's), as the test suite has them.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
found="$fuzz/fuzz-work/found"
cores=$(nproc)

# fuzz_one NAME SLOT SEED: one target's run from SEED, on core SLOT (modulo
# the cores) when several run at once, each with its output in
# found/NAME.log.
fuzz_one() {
  local name=$1 slot=$2 seed=$3 corpus
  corpus=$(cat "$fuzz/fuzz-targets/$name")
  mkdir -p "$found/$name"
  echo "fuzz: $name for ${seconds}s over $corpus, seed $seed"
  local pin=()
  [ "$parallel" -eq 1 ] || pin=(taskset -c $((slot % cores)))
  "${pin[@]}" "$fuzz/bin/$name" -seed="$seed" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$found/$name-" ${LUM_FUZZ_FLAGS:-} "$found/$name" "$corpus"
}

fresh_seed() { od -An -N4 -tu4 /dev/urandom | tr -d ' '; }
# start_one NAME SLOT: a run in the background, said on the console.
start_one() {
  local seed
  seed=$(fresh_seed)
  fuzz_one "$1" "$2" "$seed" >"$found/$1.log" 2>&1 &
  running[$2]=$!
  slot_of[$!]=$2
  echo "fuzz: $1 on core $(($2 % cores)), seed $seed (log: $found/$1.log)"
}

status=0
if [ "$parallel" -eq 1 ]; then
  for name in "${targets[@]}"; do
    fuzz_one "$name" 0 "$(fresh_seed)" || status=1
  done
  exit $status
fi
# N at a time: each slot takes the next target when its run ends.
mkdir -p "$found"
running=()
slot_of=()
next=0
for ((slot = 0; slot < parallel && next < ${#targets[@]}; slot++, next++)); do
  start_one "${targets[$next]}" "$slot"
done
while [ ${#running[@]} -gt 0 ]; do
  wait -n -p ended || status=1
  slot=${slot_of[$ended]}
  unset "running[$slot]"
  if [ $next -lt ${#targets[@]} ]; then
    start_one "${targets[$next]}" "$slot"
    next=$((next + 1))
  fi
done
exit $status
