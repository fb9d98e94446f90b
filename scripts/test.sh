#!/usr/bin/env bash
# Sets the machine up, builds everything once with clang under the address
# and undefined-behaviour sanitizers, the libraries with the fuzzers'
# coverage feedback, and runs every test under CTest together with the fuzz
# targets, each replaying its corpus once with a fixed seed (open-ended
# fuzzing is scripts/fuzz.sh), and the tests of the project's scripts; then
# runs the tests that need a display (CTest label "display") under Xvfb.
# Every public header is compiled alone too, and the configure checks the
# include lines between lumcore's areas against their layers, and the
# libraries' include lines and links against Layers.cmake. Warnings are
# errors. GCC's own warnings are the release build's business
# (scripts/build.sh).
#
#   scripts/test.sh                          everything, as CI runs it
#   scripts/test.sh --quick [-R REGEX] [TARGET...]
#       the sanitizer build only (just the named targets, when given) and the
#       tests whose names <program>.<Suite>.<Test> match REGEX (or those of
#       the named targets); no fuzz replay.
#       A library's main test program stands for all of its programs:
#       lumbase_tests also takes lumbase_script_tests and lumbase_compile_tests,
#       lumcore_tests every lumcore_<area>_tests
#   scripts/test.sh --tsan [-R REGEX] [TARGET...]
#       as --quick, but built with GCC under the thread sanitizer in
#       build/tsan (a second full build, so CI's default run leaves it out);
#       a data race or a lock-order inversion fails the test that shows it.
#       Without a target every library's test programs run: the engine's
#       (lumbase, lumdata, lumnet, lumcore) and the component libraries'
#       (lumwidgets, lumsheet, lumplot), whose edits blink their caret on a
#       thread of its own. Reports from libraries outside the project are
#       silenced in scripts/tsan.supp.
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
    -h|--help) sed -n '2,30p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done

# intercept_tls_get_addr=0: see LUM_LEAK_CHECK_ASAN_OPTIONS in cmake/LumHelpers.cmake.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
# Tests probe allocation failure on purpose, as under the address sanitizer.
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$root/scripts/tsan.supp:allocator_may_return_null=1:second_deadlock_stack=1:history_size=4}

# Unoptimised and instrumented, the script engine's run loop takes about
# 40 KB of stack for each nested run, and the engine allows 513 of them:
# more than the usual 8 MB. The tests and the fuzz replays get 64 MB.
if [ "$(ulimit -s)" != unlimited ] && [ "$(ulimit -s)" -lt 65536 ]; then
  ulimit -s 65536
fi

# The test programs run at -O0: compiling them optimised costs three times
# as long and gains less than it costs. The fuzz targets share the build and
# replay their corpora at the same level; scripts/fuzz.sh, which searches
# for hours, has an optimised build of its own. Each target's files compile
# in batches, eight to a compiler run (LUM_UNITY): a batch reads the headers
# its files share, the test framework's among them, once. The batches
# include their files by relative paths, so a checkout in another folder
# takes everything from the compiler cache; a precompiled header would name
# the folder it was made in, so the test framework's is not precompiled
# here (LUM_TEST_PCH, for a build of single files).
if [ $tsan -eq 1 ]; then
  tests="$root/build/tsan"
  configure "$tests" gcc g++ -DCMAKE_BUILD_TYPE=Debug -DLUM_SANITIZE=thread -DLUM_TESTS=ON -DLUM_WERROR=ON
else
  tests="$root/build/test"
  configure "$tests" clang clang++ -DCMAKE_BUILD_TYPE=Debug -DLUM_SANITIZE=ON -DLUM_TESTS=ON -DLUM_FUZZ=ON \
    -DLUM_WERROR=ON -DLUM_UNITY=ON -DLUM_TEST_PCH=OFF
fi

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
# Each test program runs as a few CTest processes, <program>.shard<N>, whose
# tests share the process; a pattern for single tests goes to the programs
# (LUM_TEST_REGEX, read by their main), the named targets choose the
# programs, and CTest entries that are not shards (the display tests) are
# chosen by the pattern itself.
chosen=
if [ ${#targets[@]} -gt 0 ]; then
  chosen="^($(IFS='|'; echo "${targets[*]}"))\\."
fi
if [ -n "$regex" ]; then
  export LUM_TEST_REGEX=$regex
  chosen="${chosen:-^[A-Za-z0-9_]+\\.}shard[0-9]+\$|$regex"
fi
cmake --build "$tests" -j "$jobs" ${targets[@]:+--target "${targets[@]}"}
# The full run also compiles every public header alone. (The configure above
# has already checked the include lines between lumcore's areas.)
if [ $quick -eq 0 ]; then
  cmake --build "$tests" -j "$jobs" --target headers
fi
# A batch hides the warnings a compiler gives only for the file it was
# given (an unused constant or function at file scope), which the builds
# without batches (scripts/build.sh, scripts/fuzz.sh) turn into errors: the
# full run also compiles alone every C++ file changed since the commit in
# scripts/alone-checked-since (moved forward as changes land).
alone_status=0
if [ $quick -eq 0 ] && [ $tsan -eq 0 ]; then
  since=$(cat "$root/scripts/alone-checked-since")
  if git -C "$root" cat-file -e "$since^{commit}" 2>/dev/null; then
    python3 "$root/scripts/check-alone.py" --build "$tests" --jobs "$jobs" --since "$since" || alone_status=1
  else
    echo "alone: files not compiled alone: $since is not in this clone"
  fi
fi

# The tests that want a display carry the CTest label "display" (set where
# they are defined: lum_display_test, cmake/LumHelpers.cmake): the window
# scenes, the clipboard, the monitors, the GTK back end's own tests. The
# full run takes them apart: first everything else, with no display at all,
# then those, LUM_DISPLAY_JOBS (default: the jobs) at a time, each on an X
# server of its own as they read the screen (scripts/display-pass.py); the
# monitor walk, which wants two monitors, on the dummy X server that has
# them. scripts/skips.sh then lists every skip and fails the run when a
# test skipped for want of a display in the first run and ran on none.
if [ $quick -eq 1 ]; then
  selection=(-LE fuzz ${chosen:+-R "$chosen"})
else
  if ! command -v Xvfb >/dev/null; then
    echo "tests: Xvfb is missing (scripts/setup.sh installs it): the display tests cannot run"
    exit 1
  fi
  selection=(-LE display)
fi

status=$alone_status
results="$tests/test-results"
rm -rf "$results"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# pass NAME COMMAND...: one CTest run, its log kept as NAME.log for the
# skip check (CTest writes each run's over the last one's). The log keeps
# each test's whole output (CTest's default cuts a passed test's at 1 KB),
# so that the check sees every skip and every case run.
whole=(--test-output-size-passed 16777216 --test-output-size-failed 16777216)
passes="$tests/Testing/passes"
rm -rf "$passes"
mkdir -p "$passes"
pass() {
  local name=$1
  shift
  rm -f "$tests/Testing/Temporary/LastTest.log"
  (cd "$tests" && "$@") 2>&1 | tee -a "$log" || status=1
  cp "$tests/Testing/Temporary/LastTest.log" "$passes/$name.log" 2>/dev/null || true
}
if [ $quick -eq 1 ]; then
  pass first ctest --output-on-failure -j "$jobs" "${selection[@]}"
else
  pass first env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure "${whole[@]}" -j "$jobs" "${selection[@]}"
  pass display python3 "$root/scripts/display-pass.py" --build . --jobs "${LUM_DISPLAY_JOBS:-$jobs}" \
    -- -L display -LE two-monitors
  pass two-monitors "$root/scripts/xdummy-run.sh" ctest --output-on-failure "${whole[@]}" -L two-monitors
  "$root/scripts/skips.sh" "$passes/first.log" "$passes/display.log" "$passes/two-monitors.log" || status=1
fi

# One closing line over both runs, counting tests rather than processes: a
# shard stands for the tests in its results file; a shard that failed
# with none of them failing (a leak found at exit) counts one failure, and
# one that ended without results (a crash, a time-out) one failed test.
unnamed=""
read -r total failed < <(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2 \1/p' "$log" |
  awk '{t += $1; f += $2} END {print t + 0, f + 0}')
while read -r shard passed; do
  file="$results/$shard.xml"
  if [ -f "$file" ]; then
    read -r count failures < <(sed -nE 's/^<testsuites tests="([0-9]+)" failures="([0-9]+)".*/\1 \2/p' "$file")
  else
    count=1 failures=1
  fi
  if [ "$passed" = 0 ] && [ "${failures:-0}" -eq 0 ]; then
    failures=1
    unnamed="$unnamed $shard"
  fi
  total=$((total - 1 + ${count:-0}))
  failed=$((failed - (1 - passed) + ${failures:-0}))
done < <(sed -nE 's/.*Test +#[0-9]+: ([A-Za-z0-9_]+\.shard[0-9]+) .*/\1 &/p' "$log" |
  awk '{print $1, ($0 ~ / Passed +[0-9.]+ sec/) ? 1 : 0}')
if [ "$total" -eq 0 ]; then
  echo "tests: no test ran"
  status=1
fi
# Name the failing cases last, where a cut-down log still shows them.
if [ "$failed" -gt 0 ] && [ -d "$results" ]; then
  python3 - "$results" <<'PY'
import glob, sys, xml.etree.ElementTree as tree
for path in sorted(glob.glob(sys.argv[1] + "/*.xml")):
    for case in tree.parse(path).iter("testcase"):
        failure = case.find("failure")
        if failure is not None:
            where = (failure.get("message") or "").splitlines()[:1]
            print("failed:", case.get("classname") + "." + case.get("name"), *where)
PY
  for shard in $unnamed; do
    echo "failed: $shard (no failing case: a crash, a time-out or a leak at exit)"
  done
fi
echo "tests: $((total - failed)) passed, $failed failed"
exit $status
