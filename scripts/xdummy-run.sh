#!/usr/bin/env bash
# Runs a command on an X display of two monitors side by side, for the
# display tests that walk monitors. Xvfb cannot give one: it has a single
# output, and GDK counts a monitor only where an output shows it. The X
# server with the dummy driver (xserver-xorg-video-dummy, which
# scripts/setup.sh installs) has sixteen outputs; the first two are
# switched on, 1280 x 1024 each, the second right of the first.
#
#   scripts/xdummy-run.sh COMMAND [ARG...]
#
# The server's configuration and log live in a scratch folder; the server
# ends with the command, whose status is answered.
# Without the dummy driver, or where the server may not start (Xorg's
# wrapper refuses users off the console), the command runs under
# xvfb-run, on one monitor, and a line says so.
set -euo pipefail
xorg=$(command -v Xorg || true)
if [ -z "$xorg" ] || [ ! -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  echo "xdummy-run: no X server with the dummy driver (xserver-xorg-video-dummy): one monitor, on Xvfb" >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
scratch=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
cat > "$scratch/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2560 1024
  EndSubSection
EndSection
CONF
# The first free display number from 90 on.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
"$xorg" ":$display" -noreset -nolisten tcp -config "$scratch/xorg.conf" -configdir "$scratch" \
  -logfile "$scratch/xorg.log" >/dev/null 2>&1 &
server=$!
export DISPLAY=":$display"
for _ in $(seq 1 100); do
  xrandr >/dev/null 2>&1 && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "xdummy-run: the X server did not start (one monitor, on Xvfb):" >&2
    tail -5 "$scratch/xorg.log" >&2 || true
    server=
    cleanup
    trap - EXIT
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
  sleep 0.1
done
# A disconnected dummy output takes a mode given to it and then counts as
# connected.
xrandr --newmode lum1280 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
xrandr --addmode DUMMY0 lum1280
xrandr --addmode DUMMY1 lum1280
xrandr --output DUMMY0 --mode lum1280 --pos 0x0 --output DUMMY1 --mode lum1280 --pos 1280x0
status=0
"$@" || status=$?
exit $status
