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
