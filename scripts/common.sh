# Shared by the build and test scripts: sets the machine up and points the
# compiler cache at this checkout. Sourced, not run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
# LUM_JOBS caps the parallel jobs when several builds share one machine.
jobs=${LUM_JOBS:-$(nproc)}

# Paths inside the checkout are hashed relative to its root and the working
# folder is left out of the hash, so a fresh clone in another folder reuses
# what an earlier build compiled (debug info then names the first folder).
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# A miss compiles straight away: the compiler's own list of the headers it
# read keys the entry, with no extra preprocessor run to compute the key.
export CCACHE_DEPEND=1
# The test programs' precompiled header and the files that read it are
# cached too (nothing here uses __DATE__ or __TIME__).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# configure BUILD CC CXX CMAKE-ARGS...: configures BUILD with Ninja, these
# compilers and lld. A build folder made earlier with other compilers starts
# afresh: CMake keeps the compilers of its first configure.
configure() {
  local build=$1 cc=$2 cxx=$3
  shift 3
  if [ -f "$build/CMakeCache.txt" ] &&
     ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=\(/usr/bin/\)\?$cxx" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DLUM_LLD=ON "$@" >/dev/null
}
