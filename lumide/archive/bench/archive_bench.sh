#!/usr/bin/env bash
# The project archive builder beside zip -r -6 of the same compiled folder:
# 2,000 generated files of about 25 KB (50 MB of text-like data in 50
# folders), interleaved round after round, each archive checked by
# unzip -t. Prints each round's seconds, the medians, and the ratios of
# time and size. Goals: ours within 1.5 x zip's time and 2 % of its size.
#
#   lumide/archive/bench/archive_bench.sh [--rounds N] [--keep DIR]
#   ARCHIVE_BENCH names our program (default
#   build/release/bin/lumide_archive_bench, built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
ours=${ARCHIVE_BENCH:-$root/build/release/bin/lumide_archive_bench}
rounds=5
work=
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --keep) work=$2; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "archive_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$ours" ] || { echo "archive_bench.sh: $ours is missing (build lumide_archive_bench with -DLUM_BENCH=ON)" >&2; exit 1; }
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
if [ ! -d "$work/compiled" ]; then
  /usr/bin/python3 - "$work/app" "$work/compiled" <<'PY'
import os, random, sys
app, compiled = sys.argv[1], sys.argv[2]
rng = random.Random(242)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 9))) for _ in range(4000)]
for i in range(2000):
    folder = 'f%02d' % (i % 50)
    for base in (app, compiled):
        os.makedirs(os.path.join(base, folder), exist_ok=True)
    name = os.path.join(folder, 'form%04d.jfdl' % i)
    open(os.path.join(app, name), 'w').close()
    size = 25_000 + rng.randint(-5_000, 5_000)
    out, total = [], 0
    while total < size:
        line = ' '.join(rng.choice(words) for _ in range(12)) + ';\n'
        out.append(line)
        total += len(line)
    with open(os.path.join(compiled, name + '.js'), 'w') as f:
        f.write(''.join(out)[:size])
PY
fi
echo "compiled: $(find "$work/compiled" -type f | wc -l) files, $(du -sm "$work/compiled" | cut -f1) MB"
ourtimes=()
ziptimes=()
oursize=0
zipsize=0
for ((r = 1; r <= rounds; r++)); do
  rm -rf "$work/out" "$work/zip.zip"
  read -r _ o oursize < <("$ours" "$work/app" "$work/compiled" "$work/out")
  start=$(date +%s.%N)
  (cd "$work/compiled" && zip -r -6 -q "$work/zip.zip" .)
  z=$(echo "$(date +%s.%N) - $start" | bc)
  zipsize=$(stat -c %s "$work/zip.zip")
  unzip -tq "$work/out/bench.jzip" >/dev/null
  unzip -tq "$work/zip.zip" >/dev/null
  echo "round $r: ours ${o}s, zip ${z}s"
  ourtimes+=("$o")
  ziptimes+=("$z")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
om=$(median "${ourtimes[@]}")
zm=$(median "${ziptimes[@]}")
echo "median: ours ${om}s, zip ${zm}s, time ratio $(echo "scale=3; $om / $zm" | bc)"
echo "size: ours $oursize bytes, zip $zipsize bytes, size ratio $(echo "scale=4; $oursize / $zipsize" | bc)"
