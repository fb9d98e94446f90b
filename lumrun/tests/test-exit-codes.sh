#!/usr/bin/env bash
# lumrun's exit codes and its error lines on standard error, case by case:
# each row of check is an exit code, a pattern the one error line must match
# (empty: nothing on standard error), and the arguments; each row of
# check_lines an exit code, the whole of standard error, line for line (the
# line in English, then the engine's own message when the engine reported
# the failure), and the arguments.
#
#   test-exit-codes.sh LUMRUN
set -uo pipefail
lumrun=$1
apps=$(cd "$(dirname "$0")/apps" && pwd)
failed=0

# run ARGS...: lumrun's standard error into err, its exit code into status.
run() {
  err=$(timeout 60 "$lumrun" "$@" 2>&1 >/dev/null)
  status=$?
}

check() {
  local want=$1 pattern=$2
  shift 2
  local err status
  run "$@"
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

check_lines() {
  local want=$1 expected=$2
  shift 2
  local err status
  run "$@"
  if [ "$status" != "$want" ] || [ "$err" != "$expected" ]; then
    printf 'FAIL: lumrun %s exited %s, wanted %s; it said:\n%s\nwanted:\n%s\n' "$*" "$status" "$want" "$err" "$expected"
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
check_lines 3 "lumrun: not found: the application definition file://$apps/truncated.jadl is not well-formed XML \
(Premature end of data in tag Application line 1 [on line 2])
lumrun: engine error 0x80010026: 문서 (file://$apps/truncated.jadl) 를 해석하는 중 오류가 발생하였습니다. \
(Premature end of data in tag Application line 1 [on line 2])" "$apps/truncated.jadl"
check 3 "not found: the application definition file://.*nothere.jadl did not load" "file://$apps/nothere.jadl"
check_lines 3 "lumrun: not found: the form file://$apps/nothere.jfdl did not load (status 404)" \
  --seconds 20 "$apps/missing-form.jadl"
check_lines 3 "lumrun: not found: the form file://$apps/wrong-root.jfdl is not a form definition (its root element is \
Foo, not FDL, line 1)
lumrun: engine error 0x80010012: (FDL) 태그를 찾을 수 없습니다." --seconds 20 "$apps/wrong-root.jadl"
check_lines 3 "lumrun: not found: the document file://$apps/not-well-formed.jfdl is not well-formed XML \
(Premature end of data in tag FDL line 1 [on line 5])
lumrun: engine error 0x80010026: 문서 (file://$apps/not-well-formed.jfdl) 를 해석하는 중 오류가 발생하였습니다. \
(Premature end of data in tag FDL line 1 [on line 5])" --seconds 20 "$apps/not-well-formed.jadl"
check_lines 4 "lumrun: refused: the address http://192.0.2.1/ok.jfdl is neither the application's host nor a trusted one
lumrun: engine error 0x80010008: 부적합한 ResponseItem(id=http://192.0.2.1/ok.jfdl,hr=ffffffff)" \
  --seconds 20 "$apps/refused.jadl"
check_lines 4 "lumrun: refused: the address ftp://example.com/start.jadl is not an http, https or file address" \
  "ftp://example.com/start.jadl"
check 4 "refused: the address http:// " "http://"
check_lines 5 "lumrun: missing class: Ghost (module lumghostwidgets not found)
lumrun: engine error 0x80010033: Component dll를 찾을 수 없어 Load에 실패하였습니다. (lumghostwidgets)" \
  --seconds 20 "$apps/missing-class.jadl"
check_lines 6 "lumrun: script error: file://$apps/script-error.jfdl line 2
lumrun: engine error 0x8500000A: [file://$apps/script-error.jfdl][line:2] ')' 가 필요합니다. (행: 2)" \
  --seconds 20 "$apps/script-error.jadl"
# Addresses that name no file are said at once, not waited for: a relative
# form address without a service prefix, a Div's ".." above the root.
check_lines 4 "lumrun: refused: the address ../ok.jfdl names no file (a relative address without a service prefix, \
or a .. above its root)
lumrun: engine error 0x80010016: URL 변환에 실패하였습니다. (../ok.jfdl)" --seconds 20 "$apps/relative-form.jadl"
check_lines 4 "lumrun: refused: the address Base::../../../../../../../../../../../outside.jfdl names no file \
(a relative address without a service prefix, or a .. above its root)
lumrun: engine error 0x80010016: URL 변환에 실패하였습니다. (Base::../../../../../../../../../../../outside.jfdl)" \
  --seconds 20 "$apps/div-above-root.jadl"

# Everything the definition names passes the check forms pass: a style
# sheet, an image, an included script and a class file its type
# definition names from beside the application's folder are refused as a
# form there is, and a Div's form two folders up, named by the path it
# resolves to.
tests=$(cd "$apps/.." && pwd)
for row in "style-outside $tests/outside/x.css" "image-outside $tests/outside/x.png" \
  "script-outside $tests/outside/x.js" "class-outside $tests/outside/x.js" "div-outside ${tests%/*}/x.jfdl"; do
  set -- $row
  check_lines 4 "lumrun: refused: the address file://$2 is neither the application's host nor a trusted one
lumrun: engine error 0x80010008: 부적합한 ResponseItem(id=file://$2,hr=ffffffff)" --seconds 20 "$apps/$1.jadl"
done

# Against a server on 127.0.0.1 (serve.py): --seconds bounds the whole run,
# the start included, when the server never answers the definition or a
# form the start waits for.
exec {server}< <(exec python3 "$(dirname "$0")/serve.py" "$apps")
server_pid=$!
read -r -u "$server" port
trap 'kill $server_pid; rm -rf "$deep"' EXIT
http="http://127.0.0.1:$port"
# within SECONDS ROW...: the row, which must end within SECONDS.
within() {
  local limit=$1 begun=$SECONDS
  shift
  "$@"
  if [ $((SECONDS - begun)) -gt "$limit" ]; then
    echo "FAIL: took $((SECONDS - begun)) s, more than $limit: $*"
    failed=1
  fi
}
# --verbose gives each transaction's end: its load's status and the error
# code and message its callback was given.
out=$(timeout 60 "$lumrun" --verbose --seconds 20 --until work.form.done=2 "$http/transactions.jadl" 2>&1)
for line in "transaction: failing $http/status500.xml status 500 error -1" \
  "transaction: garbled $http/garbage.xml status 200 error -1: invalid lumetra platform communication format"; do
  if grep -Fxq "$line" <<<"$out"; then
    echo "ok: lumrun --verbose says: $line"
  else
    echo "FAIL: lumrun --verbose $http/transactions.jadl did not say: $line; it said: $out"
    failed=1
  fi
done
# A transfer that got no HTTP answer is a load that failed, said with what
# happened beside the transport's code: a server that answered no HTTP (the
# global variables of the start), and one that is not there.
check_lines 3 "lumrun: not found: the file $http/drop.xml did not load (status 12152: the server's answer is not HTTP)
lumrun: engine error 0x80010008: 부적합한 ResponseItem(id=$http/drop.xml,hr=ffffffff)" \
  --seconds 20 "$http/drop-globals.jadl"
check_lines 3 "lumrun: not found: the application definition http://127.0.0.1:1/start.jadl did not load \
(status 12029: connection refused: the server did not answer)" --seconds 20 "http://127.0.0.1:1/start.jadl"
within 5 check_lines 3 "lumrun: not found: the form $http/never.jfdl did not load (no answer within 1 s)" \
  --seconds 1 "$http/never-form.jadl"
within 5 check_lines 3 "lumrun: not found: the application definition $http/never.jadl did not load \
(no answer within 1 s)" --seconds 1 "$http/never.jadl"

# Divs nested past what one definition file can write (its parser takes
# elements 256 deep, two to a Div): chains of 100 nested Divs, the last Div
# of one chain loading the next. Two chains open (200 Divs); three pass the
# cap of 256 nested forms.
deep=$(mktemp -d)
sed 's#<Component id="Button"#<Component id="Div" type="BIN" classname="Div" module="lumwidgets"/><Component id="Button"#' \
  "$apps/td.xml" >"$deep/td.xml"
chain() {  # chain FILE NEXT: 100 nested Divs, the last loading NEXT when given
  local body="" i
  for ((i = 0; i < 100; i++)); do
    body+="<Div id=\"d\" left=\"0\" top=\"0\" width=\"100\" height=\"100\" async=\"false\""
    if [ "$i" = 99 ] && [ -n "$2" ]; then body+=" url=\"Base::$2\""; fi
    body+="><Layout>"
  done
  for ((i = 0; i < 100; i++)); do body+="</Layout></Div>"; done
  printf '<FDL version="2.0"><Form id="f"><Layout width="240" height="120">%s</Layout></Form></FDL>' "$body" >"$deep/$1"
}
chain c3.jfdl ""
chain c2.jfdl c3.jfdl
chain c1.jfdl c2.jfdl
for start in c1 c2; do
  sed "s#Base::ok.jfdl#Base::$start.jfdl#" "$apps/ok.jadl" >"$deep/$start.jadl"
done
check 0 "" --seconds 0 "$deep/c2.jadl"
# An attribute value past what the XML reader takes is said as such, not as
# a fault of the rest of the file.
{
  printf '<FDL version="2.0"><Form id="f"><Layout width="240" height="120">\n<Button id="b" text="'
  head -c 11000000 /dev/zero | tr '\0' x
  printf '"/></Layout></Form></FDL>\n'
} >"$deep/long-value.jfdl"
sed "s#Base::ok.jfdl#Base::long-value.jfdl#" "$apps/ok.jadl" >"$deep/long-value.jadl"
why="an attribute value exceeds the reader's limit of 10000000 bytes [on line 2]"
check_lines 3 "lumrun: not found: the document file://$deep/long-value.jfdl is more than the XML reader takes ($why)
lumrun: engine error 0x80010026: 문서 (file://$deep/long-value.jfdl) 를 해석하는 중 오류가 발생하였습니다. ($why)" \
  --seconds 20 "$deep/long-value.jadl"
check_lines 1 "lumrun: failed: the Div element could not be loaded (forms nest at most 256 deep)
lumrun: engine error 0x80010018: (Div) 태그 정보를 로딩하는데 실패하였습니다." --seconds 0 "$deep/c1.jadl"
exit $failed
