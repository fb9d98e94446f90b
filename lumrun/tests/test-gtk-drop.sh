#!/usr/bin/env bash
# lumrun on the desktop takes drags from other programs: text dragged by
# real X input (xdotool) from a small GTK program of its own onto a form's
# Edit that takes text reaches the Edit's ondrop, which keeps it in a form
# variable; lumrun ends once the variable reads it (--until). Needs a
# display (the test runs under Xvfb) and xdotool.
#
#   test-gtk-drop.sh LUMRUN DRAG-SOURCE
set -uo pipefail
lumrun=$1
source_program=$2
apps=$(cd "$(dirname "$0")/apps" && pwd)
if [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
  echo "skipped: no display or no xdotool"
  exit 0
fi
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
cp "$apps/drop.jadl" "$apps/drop.jfdl" "$apps/td-drop.xml" "$work/"

started=$SECONDS
timeout 60 "$lumrun" --backend gtk --verbose --seconds 40 --until "work.form.dropped=from the peer" \
  "$work/drop.jadl" >"$work/lumrun.out" 2>&1 &
run=$!
pids+=("$run")
for _ in $(seq 200); do
  grep -q "^open: .* settled" "$work/lumrun.out" && break
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "^open: .* settled" "$work/lumrun.out"; then
  echo "FAIL: lumrun did not open the form"
  cat "$work/lumrun.out"
  exit 1
fi

# The source's window is at (100, 640); the Edit at (20, 20) of a main
# frame at the screen's corner.
coproc SOURCE { exec "$source_program" --text "from the peer"; }
pids+=("$SOURCE_PID")
read -r -t 10 ready <&"${SOURCE[0]}"
if [ "${ready:-}" != ready ]; then
  echo "FAIL: the drag source did not come up"
  exit 1
fi
xdotool sleep 0.3 mousemove 160 680 sleep 0.2 mousedown 1 sleep 0.2 mousemove 200 680 sleep 0.2 \
  mousemove 120 300 sleep 0.2 mousemove 90 40 sleep 0.2 mousemove 92 36 sleep 0.3 mouseup 1

wait "$run"
status=$?
# lumrun ends with 0 when its 40 seconds run out too.
if [ "$status" = 0 ] && [ $((SECONDS - started)) -ge 38 ]; then
  echo "FAIL: the time ran out: the Edit's ondrop never took the text"
  exit 1
fi
if [ "$status" != 0 ]; then
  echo "FAIL: lumrun ended with $status before the Edit took the text"
  cat "$work/lumrun.out"
  exit 1
fi
echo "ok: the Edit's ondrop took the text dragged from another program"
