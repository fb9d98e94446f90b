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
#   scripts/fuzz.sh all SECONDS              every target, SECONDS each
#   scripts/fuzz.sh --list                   the targets' names
#
# LUM_FUZZ_FLAGS adds libFuzzer flags (e.g. LUM_FUZZ_FLAGS=-dict=words.txt);
# a flag given there wins over one a target sets for itself.
set -euo pipefail
source "$(dirname "$0")/common.sh"

case "${1:-}" in
  -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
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
if [ "$target" = all ]; then
  targets=("${all[@]}")
elif [ -f "$fuzz/fuzz-targets/$target" ]; then
  targets=("$target")
else
  echo "fuzz: no target $target (scripts/fuzz.sh --list names them)" >&2
  exit 2
fi
cmake --build "$fuzz" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# The system libraries' own leaks (fontconfig's), as the test suite has them.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
found="$fuzz/fuzz-work/found"
status=0
for name in "${targets[@]}"; do
  corpus=$(cat "$fuzz/fuzz-targets/$name")
  mkdir -p "$found/$name"
  echo "fuzz: $name for ${seconds}s over $corpus"
  "$fuzz/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$found/$name-" ${LUM_FUZZ_FLAGS:-} "$found/$name" "$corpus" || status=1
done
exit $status
