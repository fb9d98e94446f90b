#!/usr/bin/env bash
# The zip writer beside zip -r -6 on one tree of 2,000 files and about
# 200 MB (text-like, compressible data in 50 folders), interleaved round
# after round, each archive checked by unzip -t. Prints each round's
# seconds, the medians and their ratio. Goal: ours <= 1.2 x zip's.
#
#   lumide/build/bench/zip_bench.sh [--rounds N] [--keep DIR]
#   ZIP_BENCH names our program (default
#   build/release/bin/lumide_zip_bench, built with -DLUM_BENCH=ON).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
ours=${ZIP_BENCH:-$root/build/release/bin/lumide_zip_bench}
rounds=5
work=
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --keep) work=$2; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "zip_bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -x "$ours" ] || { echo "zip_bench.sh: $ours is missing (build lumide_zip_bench with -DLUM_BENCH=ON)" >&2; exit 1; }
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
if [ ! -d "$work/tree" ]; then
  /usr/bin/python3 - "$work/tree" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(214)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 9))) for _ in range(4000)]
for i in range(2000):
    folder = os.path.join(root, 'f%02d' % (i % 50))
    os.makedirs(folder, exist_ok=True)
    size = 100_000 + rng.randint(-20_000, 20_000)
    out = []
    total = 0
    while total < size:
        line = ' '.join(rng.choice(words) for _ in range(12)) + ';\n'
        out.append(line)
        total += len(line)
    with open(os.path.join(folder, 'file%04d.js' % i), 'w') as f:
        f.write(''.join(out)[:size])
PY
fi
echo "tree: $(find "$work/tree" -type f | wc -l) files, $(du -sm "$work/tree" | cut -f1) MB"
ourtimes=()
ziptimes=()
for ((r = 1; r <= rounds; r++)); do
  rm -f "$work/ours.zip" "$work/zip.zip"
  o=$("$ours" "$work/tree" "$work/ours.zip" | cut -d' ' -f2)
  start=$(date +%s.%N)
  (cd "$work/tree" && zip -r -6 -q "$work/zip.zip" .)
  z=$(echo "$(date +%s.%N) - $start" | bc)
  unzip -tq "$work/ours.zip" >/dev/null
  unzip -tq "$work/zip.zip" >/dev/null
  echo "round $r: ours ${o}s ($(stat -c %s "$work/ours.zip") bytes), zip ${z}s ($(stat -c %s "$work/zip.zip") bytes)"
  ourtimes+=("$o")
  ziptimes+=("$z")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
mo=$(median "${ourtimes[@]}")
mz=$(median "${ziptimes[@]}")
echo "median: ours ${mo}s, zip ${mz}s, ratio $(echo "scale=3; $mo / $mz" | bc)"
