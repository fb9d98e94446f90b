#!/usr/bin/env bash
# Runs the orders sample: starts server.py on a free port with a scratch
# database (or the one --db names, so that a later run sees what was
# saved), waits for its READY line, runs lumrun on the application's
# start definition and stops the server when lumrun ends, on Ctrl-C too.
# The exit status is lumrun's.
#
#   samples/orders/run.sh [--gtk] [--app DIR] [--png DIR] [--db FILE] [LUMRUN-OPTION...]
#       --gtk       lumrun on the GTK back end (--backend gtk)
#       --app DIR   serve and run the application in DIR (default: the
#                   sample's app/; ide.sh's copy after a design session)
#       --png DIR   lumrun writes its window images into DIR
#       --db FILE   keep the orders in FILE (made with the sample rows if new)
#       anything else is handed to lumrun before the address, e.g.
#       --seconds 5, --until VAR=VALUE, --stats, --verbose
#   LUMRUN names the program (default: the repository's out/bin/lumrun).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lumrun=${LUMRUN:-$root/out/bin/lumrun}
ready_seconds=15

lumrun_options=()
database=
app=$here/app
while [ $# -gt 0 ]; do
  case "$1" in
    --gtk) lumrun_options+=(--backend gtk) ;;
    --png)
      [ $# -ge 2 ] || { echo "run.sh: --png needs a folder" >&2; exit 2; }
      lumrun_options+=(--png "$2"); shift ;;
    --app)
      [ $# -ge 2 ] || { echo "run.sh: --app needs a folder" >&2; exit 2; }
      app=$2; shift ;;
    --db)
      [ $# -ge 2 ] || { echo "run.sh: --db needs a file" >&2; exit 2; }
      database=$2; shift ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    --) shift; lumrun_options+=("$@"); break ;;
    *) lumrun_options+=("$1") ;;
  esac
  shift
done

if [ ! -x "$lumrun" ]; then
  echo "run.sh: no lumrun at $lumrun (build it with scripts/build.sh, or set LUMRUN)" >&2
  exit 127
fi

if [ ! -f "$app/start.jadl" ]; then
  echo "run.sh: $app holds no start.jadl" >&2
  exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/orders-run-XXXXXX") || exit 1
database=${database:-$scratch/orders.db}
server_pid=

stop_server() {
  [ -n "$server_pid" ] || return 0
  kill "$server_pid" 2>/dev/null
  # A server that does not go within five seconds is ended hard.
  for _ in $(seq 50); do
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=
}

finish() {
  stop_server
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

/usr/bin/python3 "$here/server.py" --port 0 --db "$database" --app "$app" >"$scratch/server.out" &
server_pid=$!

base=
for _ in $(seq $((ready_seconds * 10))); do
  base=$(sed -n 's/^READY \(http:\/\/127\.0\.0\.1:[0-9]*\/\)$/\1/p' "$scratch/server.out")
  [ -n "$base" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the server stopped before it was ready" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$base" ]; then
  echo "run.sh: the server was not ready within $ready_seconds seconds" >&2
  exit 1
fi

status=0
"$lumrun" "${lumrun_options[@]}" "${base}app/start.jadl" || status=$?
exit "$status"
