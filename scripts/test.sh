#!/usr/bin/env bash
# Sets the machine up, builds everything with GCC under the address and
# undefined-behaviour sanitizers and runs every test under CTest; then builds
# the fuzz targets with clang and replays each one's corpus, every input
# once with a fixed seed (open-ended fuzzing is scripts/fuzz.sh); reruns the
# window scenes on the GTK back end under Xvfb.
# Warnings are errors in both builds.
#
#   scripts/test.sh                          everything, as CI runs it
#   scripts/test.sh --quick [-R REGEX] [TARGET...]
#       the sanitizer build only (just the named targets, when given) and the
#       tests whose names match REGEX (or those of the named targets); no fuzz.
#       A library's main test program stands for all of its programs:
#       lumbase_tests also takes lumbase_script_tests and lumbase_compile_tests
#   scripts/test.sh --tsan [-R REGEX] [TARGET...]
#       as --quick, but built under the thread sanitizer in build/tsan (a
#       second full build, so CI's default run leaves it out); a data race or
#       a lock-order inversion fails the test that shows it. Reports from
#       libraries outside the project are silenced in scripts/tsan.supp.
set -euo pipefail
source "$(dirname "$0")/common.sh"

quick=0
tsan=0
regex=
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 ;;
    --tsan) quick=1; tsan=1 ;;
    -R) regex=$2; shift ;;
    -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
# Tests probe allocation failure on purpose, as under the address sanitizer.
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$root/scripts/tsan.supp:allocator_may_return_null=1:second_deadlock_stack=1:history_size=4}

if [ $tsan -eq 1 ]; then
  tests="$root/build/tsan"
  sanitize=thread
else
  tests="$root/build/test"
  sanitize=ON
fi
cmake -S "$root" -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  -DLUM_SANITIZE=$sanitize -DLUM_TESTS=ON -DLUM_WERROR=ON >/dev/null

# <lib>_tests brings in the library's other test programs, <lib>_*_tests.
if [ ${#targets[@]} -gt 0 ]; then
  programs=$(ninja -C "$tests" -t targets | sed -nE 's/^([A-Za-z0-9_]+_tests): phony$/\1/p')
  named=("${targets[@]}")
  for target in "${named[@]}"; do
    case "$target" in
      *_tests)
        for program in $programs; do
          if [[ "$program" == "${target%_tests}"_*_tests ]] && [[ ! " ${targets[*]} " == *" $program "* ]]; then
            targets+=("$program")
          fi
        done ;;
    esac
  done
fi
if [ -z "$regex" ] && [ ${#targets[@]} -gt 0 ]; then
  regex="^($(IFS='|'; echo "${targets[*]}"))\\."
fi
cmake --build "$tests" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}

fuzz="$root/build/fuzz"
if [ $quick -eq 0 ]; then
  cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DLUM_SANITIZE=ON -DLUM_TESTS=OFF -DLUM_FUZZ=ON -DLUM_WERROR=ON >/dev/null
  cmake --build "$fuzz" -j "$jobs"
fi

status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$tests" && ctest --output-on-failure -j "$jobs" ${regex:+-R "$regex"}) 2>&1 | tee -a "$log" || status=1
if [ $quick -eq 0 ]; then
  (cd "$fuzz" && ctest --output-on-failure -L fuzz -j "$jobs") 2>&1 | tee -a "$log" || status=1
  # The window scenes and the GTK back end's own tests once more on a
  # virtual X display: what reaches the screen must equal the headless
  # images. Without a display above they skip.
  if command -v xvfb-run >/dev/null; then
    (cd "$tests" && xvfb-run -a -s "-screen 0 1280x1024x24" \
      ctest --output-on-failure -R '^lumcore_gtk_scenes$|^platform_gtk_tests\.') 2>&1 | tee -a "$log" || status=1
  fi
fi

# One closing line over both runs.
read -r total failed < <(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2 \1/p' "$log" |
  awk '{t += $1; f += $2} END {print t + 0, f + 0}')
if [ "$total" -eq 0 ]; then
  echo "tests: no test ran"
  status=1
fi
echo "tests: $((total - failed)) passed, $failed failed"
exit $status
