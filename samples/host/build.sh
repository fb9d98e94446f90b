#!/usr/bin/env bash
# Builds the host example from an installed tree alone: its headers and its
# libraries, nothing of the source tree.
#
#   samples/host/build.sh [PREFIX [OUTPUT]]     (PREFIX: the repository's out/)
# Extra compiler flags come from $HOST_CXXFLAGS (a sanitized tree wants its
# sanitizers here too).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:-$here/../../out}
output=${2:-$here/host}
${CXX:-c++} -std=c++20 -O2 ${HOST_CXXFLAGS:-} -I "$prefix/include" "$here/host.cpp" \
  -L "$prefix/lib" -llumcore -Wl,-rpath,"$(cd "$prefix/lib" && pwd)" -o "$output"
echo "built $output"
