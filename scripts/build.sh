#!/usr/bin/env bash
# Sets the machine up, builds every deliverable with GCC in release form,
# installs them into out/ and runs the orders sample headless once, leaving
# its picture in out/sample/. Warnings are errors: this optimised GCC build is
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
# The runtime's libraries find V8 beside them (the install puts it there).
if [ ! -f "$root/out/lib/libnode.so.108" ]; then
  echo "build: out/lib holds no libnode.so.108 (scripts/setup.sh unpacks it into third_party/libnode/)" >&2
  exit 1
fi
echo "build: deliverables installed in $root/out"
# The IDE and the generator read what they ship from beside their programs.
for shipped in bin/lumide bin/lumemit bin/default.jtheme bin/lumetra14lib/framework/SystemBase.js; do
  [ -e "$root/out/$shipped" ] || { echo "build: out/$shipped was not installed" >&2; exit 1; }
done
ls "$root/out/lib"

# The sample application, headless, once: its server on a scratch
# database, lumrun until the start has loaded and painted, and the
# picture of its main frame.
shots="$root/out/sample"
rm -rf "$shots"
if "$root/samples/orders/run.sh" --png "$shots" --seconds 0 >/dev/null; then
  echo "build: the orders sample ran headless; its picture: $shots/mainframe.png"
else
  echo "build: the orders sample did not run (samples/orders/run.sh --png $shots --verbose says why)" >&2
  exit 1
fi

# The IDE's picture: the IDE started headless on a scratch copy of the
# sample (its own per-user folders, the bundled font set), the project open
# in the project pane, the entry form in the designer with edtCustomer
# clicked and its rows in the property pane. lumide_drive is the IDE under
# a script of steps, built beside lumide.
ide_scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumide-picture-XXXXXX")
trap 'rm -rf "$ide_scratch"' EXIT
cp -r "$root/samples/orders/app" "$ide_scratch/app"
for sub in config runtime documents data; do mkdir -p "$ide_scratch/home/$sub"; done
chmod 700 "$ide_scratch/home/runtime"
if (cd "$ide_scratch" && env HOME="$ide_scratch/home" XDG_CONFIG_HOME="$ide_scratch/home/config" \
      XDG_RUNTIME_DIR="$ide_scratch/home/runtime" XDG_DATA_HOME="$ide_scratch/home/data" \
      XDG_DOCUMENTS_DIR="$ide_scratch/home/documents" LUM_WINDOW_BACKEND=headless \
      FONTCONFIG_FILE="$root/lumcore/tests/fonts/fonts.conf" \
      "$build/bin/lumide_drive" settle size 0,0,1280,960 settle open app/start.jadl settle \
      open app/forms/entry.jfdl settle click edtCustomer settle png "$shots/ide.png" quit >/dev/null); then
  echo "build: the IDE's picture: out/sample/ide.png"
else
  echo "build: the IDE's picture was not made (lumide_drive failed on a copy of samples/orders/app)" >&2
  exit 1
fi
