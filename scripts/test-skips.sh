#!/usr/bin/env bash
# Runs scripts/skips.sh over a scratch CTest log of two display programs
# and one discovered case (skips with and without a reason, a case that
# passed, the closing list GoogleTest prints) and compares its lines with
# the wanted ones. Answers 0 when they agree.
#
#   scripts/test-skips.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Testing/Temporary"
cat > "$scratch/Testing/Temporary/LastTest.log" <<'LOG'
1/3 Testing: lumcore_gtk_system
1/3 Test: lumcore_gtk_system
Output:
----------------------------------------------------------
[ RUN      ] Display.TwoMonitors
/src/DisplayTest.cpp:199: Skipped
this server has one output
[  SKIPPED ] Display.TwoMonitors (365 ms)
[ RUN      ] Display.Clipboard
[       OK ] Display.Clipboard (12 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Display.TwoMonitors
<end of output>
Test Passed.
2/3 Testing: platform_gtk_atk_tests.Reader.ReadsTheTree
2/3 Test: platform_gtk_atk_tests.Reader.ReadsTheTree
Output:
----------------------------------------------------------
[ RUN      ] Reader.ReadsTheTree
/src/ReaderTest.cpp:180: Skipped

[  SKIPPED ] Reader.ReadsTheTree (0 ms)
<end of output>
Test Skipped.
3/3 Testing: lumplot_gtk_scenes
3/3 Test: lumplot_gtk_scenes
Output:
----------------------------------------------------------
[ RUN      ] ChartPaint.Focus
[       OK ] ChartPaint.Focus (40 ms)
<end of output>
Test Passed.
LOG
wanted='skipped: lumcore_gtk_system: Display.TwoMonitors: this server has one output
skipped: platform_gtk_atk_tests.Reader.ReadsTheTree: Reader.ReadsTheTree: (no reason given)'
got=$("$root/scripts/skips.sh" "$scratch")
if [ "$got" != "$wanted" ]; then
  printf 'skips.sh printed:\n%s\nwanted:\n%s\n' "$got" "$wanted"
  exit 1
fi
# A build without a CTest run lists nothing.
[ -z "$("$root/scripts/skips.sh" "$scratch/none")" ] || { echo "skips.sh listed a run that never was"; exit 1; }
exit 0
