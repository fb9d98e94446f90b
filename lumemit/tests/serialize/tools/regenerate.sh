#!/bin/sh
# Rewrites the expected texts of the layout serialisation and layout
# manager end-to-end tests from the current serialisers; review the diff
# before committing it. Run from the worktree after a test build
# (scripts/test.sh --quick lumemit_tests).
set -e
cd build/test/lumemit
exec env LUMEMIT_REGENERATE=1 ../bin/lumemit_tests --gtest_filter='EmitLayoutSerialize.*:EmitLayoutEndToEnd.*'
