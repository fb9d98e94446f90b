#!/usr/bin/env bash
# A form whose Div and Tab page hold a button each, opened by lumrun
# headless with its pictures taken: with the layouts written directly
# below the form and the containers (apps/containers.jfdl), and in a
# "Layouts" element as format 1.4 and later write them (format 1.4, and
# the same file as 2.0). The three pictures are equal byte for byte, and
# differ from the picture of the same form without its buttons.
#
#   test-container-layouts.sh LUMRUN
set -uo pipefail
lumrun=$1
apps=$(cd "$(dirname "$0")/apps" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

cp "$apps/td-containers.xml" "$apps/containers.jfdl" "$apps/containers-layouts.jfdl" "$work/"
sed 's/<FDL version="1.4">/<FDL version="2.0">/' "$apps/containers-layouts.jfdl" >"$work/containers-20.jfdl"
grep -v '<Button' "$apps/containers.jfdl" >"$work/containers-empty.jfdl"

# shoot FORM: lumrun on the application showing FORM; its main frame's
# picture becomes FORM.png.
shoot() {
  sed "s#Base::containers.jfdl#Base::$1.jfdl#" "$apps/containers.jadl" >"$work/$1.jadl"
  if ! timeout 60 "$lumrun" --backend headless --png "$work/png-$1" --seconds 0 "$work/$1.jadl" >/dev/null; then
    echo "FAIL: lumrun did not run $1.jfdl"
    failed=1
  elif ! cp "$work/png-$1/mainframe.png" "$work/$1.png"; then
    echo "FAIL: lumrun took no picture of $1.jfdl"
    failed=1
  fi
}

for form in containers containers-layouts containers-20 containers-empty; do
  shoot "$form"
done
[ "$failed" = 0 ] || exit 1
for form in containers-layouts containers-20; do
  if cmp -s "$work/containers.png" "$work/$form.png"; then
    echo "ok: $form.jfdl shows what containers.jfdl shows"
  else
    echo "FAIL: $form.jfdl does not show what containers.jfdl shows"
    failed=1
    [ -n "${LUM_KEEP_PICTURES:-}" ] && cp "$work/$form.png" "$work/containers.png" "$LUM_KEEP_PICTURES/"
  fi
done
if cmp -s "$work/containers.png" "$work/containers-empty.png"; then
  echo "FAIL: the buttons of containers.jfdl do not show"
  failed=1
else
  echo "ok: the buttons of containers.jfdl show"
fi
exit $failed
