#!/usr/bin/env bash
# The dataset paste bench: lumide_datasetpaste_bench (built with
# -DLUM_BENCH=ON) beside dataset_paste_peer.py on the same texts, one
# after the other on one core. Printed: both sides and the ratio of the
# medians (goal: <= 2.0).
#
#   lumide/contents/bench/dataset_paste_bench.sh [rounds]
#   DATASETPASTE_BENCH names our program (default build/release/bin/lumide_datasetpaste_bench).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
ours=${DATASETPASTE_BENCH:-$root/build/release/bin/lumide_datasetpaste_bench}
rounds=${1:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ours_line=$(taskset -c 0 "$ours" "$rounds" --write "$scratch")
peer_line=$(taskset -c 0 /usr/bin/python3 "$here/dataset_paste_peer.py" "$scratch" "$rounds")
echo "$ours_line"
echo "$peer_line"
awk -v o="$ours_line" -v p="$peer_line" 'BEGIN { split(o, a, " "); split(p, b, " "); printf "ratio (ours / peer, medians): %.2f\n", a[5] / b[5] }'
