#!/usr/bin/env bash
# Lists the GoogleTest cases that skipped in a CTest run, one a line with
# the reason the test gave, so that a test which cannot run where it is
# (no accessibility bus, one monitor, a tool missing) says so in the run's
# output: CTest counts a program whose cases partly skipped as passed and
# shows no output for it.
#
#   scripts/skips.sh BUILD     the last CTest run in BUILD
#
# Prints "skipped: <CTest test>: <case>: <reason>"; nothing when no case
# skipped.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  /^[0-9]+\/[0-9]+ Test: / { test = $3 }
  /^\[ RUN      \] / { reason = ""; want = 0 }
  want { reason = $0; want = 0 }
  /: Skipped$/ { want = 1 }
  /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ {
    name = $4
    print "skipped: " test ": " name ": " (reason == "" ? "(no reason given)" : reason)
  }
' "$log"
