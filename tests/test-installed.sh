#!/usr/bin/env bash
# The libraries as they are installed load alone too: the build is
# installed into a scratch prefix and the load test reads that prefix's
# lib/ folder instead of the build's.
#
#   test-installed.sh BUILD-FOLDER LOAD-TEST-PROGRAM
set -euo pipefail
build=$1
program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
LUM_LOAD_LIBRARY_FOLDER="$scratch/prefix/lib" "$program"
