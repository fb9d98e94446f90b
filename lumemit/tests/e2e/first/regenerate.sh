#!/bin/sh
# Writes the first generated application's expected tree (expected/) and
# its picture (expected.png) anew from the test build, for review: the
# end-to-end test's headless run with LUMEMIT_E2E_UPDATE set.
set -e
root=$(cd "$(dirname "$0")/../../../.." && pwd)
cd "$root/build/test/lumemit"
LUMEMIT_E2E_UPDATE=1 LUM_WINDOW_BACKEND=headless ../bin/lumemit_tests --gtest_filter='EmitFirstApplication.*'
