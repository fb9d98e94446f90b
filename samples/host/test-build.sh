#!/usr/bin/env bash
# The host example builds from an installed tree alone and runs an
# application: the build folder is installed into a scratch prefix, the
# example compiled against that prefix only, and run on a small
# application whose button it clicks.
#
#   test-build.sh BUILD-FOLDER APPLICATION [SANITIZER-FLAGS]
set -euo pipefail
build=$1
application=$2
export HOST_CXXFLAGS=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
"$here/build.sh" "$scratch/prefix" "$scratch/host" >/dev/null
# Nothing of the source tree may be needed: the example's own folder is
# not on its include path, and the tree's headers are not either.
if grep -q "$here/../.." <<<"$(${CXX:-c++} -std=c++20 -M -I "$scratch/prefix/include" "$here/host.cpp")"; then
  echo "the example reads a header of the source tree"
  exit 1
fi
cd "$scratch"
output=$(./host "$application" work.form.loaded --click work.form.btnCount work.form.clicks)
expected="work.form.loaded = 1
work.form.clicks = 1
picture: ./mainframe.png"
if [ "$output" != "$expected" ]; then
  printf 'the example printed:\n%s\nwanted:\n%s\n' "$output" "$expected"
  exit 1
fi
test -s mainframe.png
echo "ok: the host example built from the installed tree and ran"
