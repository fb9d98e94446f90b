#!/usr/bin/env bash
# Runs scripts/skips.sh over scratch CTest logs and compares its lines and
# answer with the wanted ones. Answers 0 when they agree.
#
# The listing: two display programs and one discovered case (skips with and
# without a reason, a case that passed, the closing list GoogleTest
# prints). The check over a run without a display and one on it: a display
# program whose entry the run on a display did not select, a case that
# skipped headless and ran on the display under another entry, a skip for
# a missing tool, and a whole entry (not GoogleTest's) that skipped for want
# of a display.
#
#   scripts/test-skips.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# expect NAME WANTED-ANSWER WANTED-LINES SKIPS-ARGUMENTS...
expect() {
  local name=$1 answer=$2 wanted=$3
  shift 3
  local got code
  got=$("$root/scripts/skips.sh" "$@")
  code=$?
  if [ "$got" != "$wanted" ] || [ "$code" != "$answer" ]; then
    printf '%s: skips.sh answered %s and printed:\n%s\nwanted %s and:\n%s\n' "$name" "$code" "$got" "$answer" "$wanted"
    failed=1
  fi
}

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
expect listing 0 'skipped: lumcore_gtk_system: Display.TwoMonitors: this server has one output
skipped: platform_gtk_atk_tests.Reader.ReadsTheTree: Reader.ReadsTheTree: (no reason given)' "$scratch"
# A build without a CTest run lists nothing.
expect "no run" 0 '' "$scratch/none"

# The run without a display.
cat > "$scratch/first.log" <<'LOG'
1/4 Test: lumengine_tests.shard2
Output:
----------------------------------------------------------
[ RUN      ] EditDisplay.Caret
/src/EditDisplayTest.cpp:40: Skipped
not on the GTK back end
[  SKIPPED ] EditDisplay.Caret (0 ms)
[ RUN      ] Clip.Copy
/src/ClipTest.cpp:12: Skipped
xclip is not installed
[  SKIPPED ] Clip.Copy (1 ms)
<end of output>
Test Passed.
2/4 Test: lumengine_gtk_splash
Output:
----------------------------------------------------------
[ RUN      ] Cy_SplashWindowTest.Shows
/src/SplashTest.cpp:30: Skipped
no display for the splash window
[  SKIPPED ] Cy_SplashWindowTest.Shows (2 ms)
display tests: every test skipped
<end of output>
Skip regular expression found in output. Regex=[display tests: every test skipped]
3/4 Test: samples_orders_gtk
Output:
----------------------------------------------------------
test_gtk (test_e2e.OrdersEndToEnd) ... skipped 'needs an X display and xdotool'
OK (skipped=1)
<end of output>
Skip regular expression found in output. Regex=[OK \(skipped=1\)]
4/4 Test: lumdata_tests.shard1
Output:
----------------------------------------------------------
[ RUN      ] Csv.Read
[       OK ] Csv.Read (3 ms)
<end of output>
Test Passed.
LOG
# The run on a display: it took the edit's case, not the splash program.
cat > "$scratch/display.log" <<'LOG'
1/1 Test: lumengine_gtk_edit
Output:
----------------------------------------------------------
[ RUN      ] EditDisplay.Caret
[       OK ] EditDisplay.Caret (80 ms)
<end of output>
Test Passed.
LOG
listed='skipped: lumengine_tests.shard2: Clip.Copy: xclip is not installed
skipped: lumengine_gtk_splash: Cy_SplashWindowTest.Shows: no display for the splash window
skipped: samples_orders_gtk: samples_orders_gtk: test_gtk (test_e2e.OrdersEndToEnd) ... skipped '"'"'needs an X display and xdotool'"'"''
expect "never on a display" 1 "$listed
never on a display: lumengine_gtk_splash: Cy_SplashWindowTest.Shows: no display for the splash window
never on a display: samples_orders_gtk: samples_orders_gtk: test_gtk (test_e2e.OrdersEndToEnd) ... skipped 'needs an X display and xdotool'
skips: these tests need a display and ran on none: give their CTest entries the label \"display\" (lum_display_test does)" \
  "$scratch/first.log" "$scratch/display.log"

# Once the run on a display takes both, the check passes; a skip there is
# listed.
cat >> "$scratch/display.log" <<'LOG'
2/3 Test: lumengine_gtk_splash
Output:
----------------------------------------------------------
[ RUN      ] Cy_SplashWindowTest.Shows
/src/SplashTest.cpp:30: Skipped
xdotool is missing
[  SKIPPED ] Cy_SplashWindowTest.Shows (2 ms)
display tests: every test skipped
<end of output>
Skip regular expression found in output. Regex=[display tests: every test skipped]
3/3 Test: samples_orders_gtk
Output:
----------------------------------------------------------
OK
<end of output>
Test Passed.
LOG
expect "all on a display" 0 'skipped: lumengine_tests.shard2: Clip.Copy: xclip is not installed
skipped: lumengine_gtk_splash: Cy_SplashWindowTest.Shows: xdotool is missing' \
  "$scratch/first.log" "$scratch/display.log"
exit $failed
