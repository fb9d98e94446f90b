#!/usr/bin/env bash
# lumrun on the components sample, the theme road case by case: what
# --verbose shows of the theme's loads, and the one line on standard error
# when a theme cannot be read. The exit status stays 0 in every case. An
# engine folder without the default package is made of links to every
# library of LIBDIR but the package, found first through LD_LIBRARY_PATH.
#
#   test-theme-road.sh LUMRUN LIBDIR
set -uo pipefail
lumrun=$1
libdir=$2
app=$(cd "$(dirname "$0")/../app" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/components-road-XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} LUM_WINDOW_BACKEND=headless
failed=0

# run NAME CACHE [ENV...] -- LUMRUN-ARGS: lumrun with its own cache folder;
# leaves $scratch/NAME.out, $scratch/NAME.err and the status in $status.
run() {
  local name=$1 cache=$2
  shift 2
  local environment=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  env XDG_CACHE_HOME="$scratch/$cache" "${environment[@]}" timeout 120 "$lumrun" "$@" \
    >"$scratch/$name.out" 2>"$scratch/$name.err"
  status=$?
}

fail() {
  echo "FAIL: $*"
  failed=1
}

expect_status_0() {
  [ "$status" = 0 ] || fail "$1 exited $status: $(cat "$scratch/$1.err")"
}

expect_err_line() {
  local name=$1 pattern=$2
  if [ "$(wc -l <"$scratch/$name.err")" != 1 ] || ! grep -Eq "^lumrun: theme: $pattern" "$scratch/$name.err"; then
    fail "$name said: $(cat "$scratch/$name.err"); wanted one line matching: lumrun: theme: $pattern"
  else
    echo "ok: $name: $(cat "$scratch/$name.err")"
  fi
}

# No theme of its own: the default package is copied from the engine's
# folder into the theme folder and read from there; nothing is said.
run plain cache1 -- --verbose --seconds 0 "$app/start.jadl"
expect_status_0 plain
[ -s "$scratch/plain.err" ] && fail "plain said: $(cat "$scratch/plain.err")"
grep -Eq "^load: theme file://$scratch/cache1/.*/Theme/default.jtheme status 200" "$scratch/plain.out" ||
  fail "plain did not load the copied default package: $(grep '^load: theme' "$scratch/plain.out")"
grep -q "^load: theme theme://theme.css status 200" "$scratch/plain.out" || fail "plain did not read theme.css"
grep -q "^load: theme theme://drop.png status 200" "$scratch/plain.out" || fail "plain did not read the images"
grep -q "status 404" "$scratch/plain.out" && fail "plain asked for something not there: $(grep 'status 404' "$scratch/plain.out")"
echo "ok: plain: $(grep -c '^load: theme' "$scratch/plain.out") theme loads, each status 200"

# A theme that is not there: said once, the default package draws.
run missing cache2 -- --seconds 0 "$app/missing-theme.jadl"
expect_status_0 missing
expect_err_line missing "the theme missing.jtheme could not be read; the default theme .*/default.jtheme draws instead$"

# An engine folder without the package: said once, naming it; the
# application still opens.
stage="$scratch/engine"
mkdir "$stage"
for file in "$libdir"/*; do
  [ "$(basename "$file")" = default.jtheme ] || ln -s "$file" "$stage/"
done
run nopackage cache3 LD_LIBRARY_PATH="$stage" -- --seconds 0 "$app/start.jadl"
expect_status_0 nopackage
expect_err_line nopackage "no theme could be read, neither the default theme $stage/default.jtheme \\(missing\\); only the built-in sheet of the message boxes applies$"

# Once copied, the theme folder's copy serves later starts, even from an
# engine folder without the package.
run copied cache1 LD_LIBRARY_PATH="$stage" -- --seconds 0 "$app/start.jadl"
expect_status_0 copied
[ -s "$scratch/copied.err" ] && fail "copied said: $(cat "$scratch/copied.err")"

exit $failed
