#!/usr/bin/env bash
# lumrun's exit codes and its one line on standard error, case by case:
# each row is an exit code, a pattern the error line must match (empty:
# nothing on standard error), and the arguments.
#
#   test-exit-codes.sh LUMRUN
set -uo pipefail
lumrun=$1
apps=$(cd "$(dirname "$0")/apps" && pwd)
failed=0

check() {
  local want=$1 pattern=$2
  shift 2
  local err status
  err=$(timeout 60 "$lumrun" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" != "$want" ]; then
    echo "FAIL: lumrun $* exited $status, wanted $want; it said: $err"
    failed=1
  elif [ -z "$pattern" ] && [ -n "$err" ]; then
    echo "FAIL: lumrun $* said: $err"
    failed=1
  elif [ -n "$pattern" ] && ! grep -Eq "^lumrun: $pattern" <<<"$err"; then
    echo "FAIL: lumrun $* said: $err; wanted a line matching: lumrun: $pattern"
    failed=1
  elif [ -n "$pattern" ] && [ "$(wc -l <<<"$err")" != 1 ]; then
    echo "FAIL: lumrun $* said more than one line: $err"
    failed=1
  else
    echo "ok: $want lumrun $*"
  fi
}

check 0 "" --seconds 0.2 "$apps/ok.jadl"
check 0 "" --seconds 20 --until work.form.loaded=1 "$apps/ok.jadl"
check 0 "" --help
check 2 "no application definition named" --seconds 1
check 2 "unknown option --colour" --colour "$apps/ok.jadl"
check 2 "--backend takes headless or gtk, not x11" --backend x11 "$apps/ok.jadl"
check 2 "--seconds takes a number of seconds, not soon" --seconds soon "$apps/ok.jadl"
check 2 "--until takes PATH=VALUE, not loaded" --until loaded "$apps/ok.jadl"
check 2 "one application at a time" "$apps/ok.jadl" "$apps/ok.jadl"
check 3 "not found: cannot read the application definition .*nothere.jadl" "$apps/nothere.jadl"
check 3 "not found: cannot read the application definition .*apps: it is a folder" "$apps"
check 3 "not found: the application definition file://.*truncated.jadl did not load" "$apps/truncated.jadl"
check 3 "not found: the application definition file://.*nothere.jadl did not load" "file://$apps/nothere.jadl"
check 4 "refused: .*http://192.0.2.1/ok.jfdl" --seconds 20 "$apps/refused.jadl"
check 4 "refused: the address ftp://example.com/start.jadl" "ftp://example.com/start.jadl"
check 4 "refused: the address http:// " "http://"
check 5 "missing class: .*lumgauges" --seconds 20 "$apps/missing-class.jadl"
check 6 "script error: .*script-error.jfdl" --seconds 20 "$apps/script-error.jadl"
exit $failed
