#!/usr/bin/env bash
# Opens the orders sample's application in the IDE: copies samples/orders/
# app/ into a folder of its own (so the sample in the tree stays as it is)
# and starts lumide on the copy's start.jadl, which the IDE opens as a
# project. What the IDE saves stays in the copy; its folder is printed
# first and kept, and --dir names it so that a later run goes on from it.
# The exit status is lumide's.
#
#   samples/orders/ide.sh [--gtk] [--dir DIR] [LUMIDE-OPTION...]
#       --gtk       lumide on the GTK back end (--backend gtk); without it
#                   lumide runs headless: opens the copy, paints once, ends
#       --dir DIR   the copy lives in DIR/app (made from the sample if new)
#       anything else is handed to lumide before the project, e.g.
#       --no-splash, --stats, --exit-after-paint
#   LUMIDE names the program (default: the repository's out/bin/lumide).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lumide=${LUMIDE:-$root/out/bin/lumide}

lumide_options=()
folder=
while [ $# -gt 0 ]; do
  case "$1" in
    --gtk) lumide_options+=(--backend gtk) ;;
    --dir)
      [ $# -ge 2 ] || { echo "ide.sh: --dir needs a folder" >&2; exit 2; }
      folder=$2; shift ;;
    -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
    --) shift; lumide_options+=("$@"); break ;;
    *) lumide_options+=("$1") ;;
  esac
  shift
done

if [ ! -x "$lumide" ]; then
  echo "ide.sh: no lumide at $lumide (build it with scripts/build.sh, or set LUMIDE)" >&2
  exit 127
fi

if [ -z "$folder" ]; then
  folder=$(mktemp -d "${TMPDIR:-/tmp}/orders-ide-XXXXXX") || exit 1
fi
if [ ! -e "$folder/app/start.jadl" ]; then
  mkdir -p "$folder" && cp -R "$here/app" "$folder/" || { echo "ide.sh: cannot copy the sample into $folder" >&2; exit 1; }
fi
echo "ide.sh: the project copy: $folder/app"

status=0
"$lumide" "${lumide_options[@]}" "$folder/app/start.jadl" || status=$?
exit "$status"
