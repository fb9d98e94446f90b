#!/bin/sh
# Writes the generated trees anew from the test build, for review: the
# first application's (first/expected/, first/expected.png), the orders
# sample's (orders/tree/: the output and the masked log) and the orders
# sample's run (orders/trace.txt, orders/main.png), by the end-to-end
# tests' headless runs with LUMEMIT_E2E_UPDATE set.
set -e
root=$(cd "$(dirname "$0")/../../.." && pwd)
cd "$root/build/test/lumemit"
LUMEMIT_E2E_UPDATE=1 LUM_WINDOW_BACKEND=headless ../bin/lumemit_tests \
  --gtest_filter='EmitFirstApplication.*:EmitOrdersTree.*:EmitOrdersRun.*'
