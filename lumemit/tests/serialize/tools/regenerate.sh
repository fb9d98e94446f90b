#!/bin/sh
# Rewrites the expected texts of the layout serialisation, sample
# components, layout manager end-to-end, script conversion, form and
# application tests and the sample's slots through every serialiser (the
# project run, serialize_project) from
# the current serialisers and the converter; review the diff before
# committing it. Run from the worktree after a test build
# (scripts/test.sh --quick lumemit_tests).
set -e
cd build/test/lumemit
env LUMEMIT_REGENERATE=1 ../bin/lumemit_tests --gtest_filter='EmitLayoutSerialize.*:EmitSampleComponents.*:EmitLayoutEndToEnd.*:EmitPreCompile.*:EmitVexlangSerializer.*:EmitFormSerializer.*:EmitApplicationSerializer.*:EmitOrders*'
# The form slots' recorded calls, from the expected slot texts just written
# (scripts/test.sh --quick lumemit_oracle_tests first).
exec env LUMEMIT_REGENERATE=1 ../bin/lumemit_oracle_tests --gtest_filter='EmitOracle.FormSlots*'
