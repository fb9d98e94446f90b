#!/usr/bin/env bash
# Sets the machine up, builds every deliverable with GCC in release form and
# installs them into out/. Warnings are errors: this optimised GCC build is
# where the warnings that only GCC gives (those of its flow analysis above
# all) are checked; the tests' build is clang's.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DLUM_TESTS=OFF -DLUM_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX="$root/out" >/dev/null
cmake --build "$build" -j "$jobs"
cmake --install "$build" >/dev/null
echo "build: deliverables installed in $root/out"
ls "$root/out/lib"
