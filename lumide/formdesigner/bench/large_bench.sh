#!/usr/bin/env bash
# The large-form bench: the whole IDE, headless (lumide_drive), opens a
# scratch copy of the orders sample, then a generated form of N Statics
# (make_large_form.py) in the designer, at several sizes, each run one
# process. From two runs a size, the project without the form and the
# project with it opened: the time and the peak resident memory the
# form's open added, and from them the memory and time a component
# between the sizes (linear when the figures a component stay level;
# compare the memory with the form-open bench's kB a component). A size
# past the designer's limit (50,000) is refused and opens as source: its
# figures are those of the count and the refusal.
#
#   lumide/formdesigner/bench/large_bench.sh [--rounds N] [SIZE...]
#   (default 3 rounds at 10000 25000 50000 100000); LUMIDE_DRIVE names the
#   program (default build/release/bin/lumide_drive).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
drive=${LUMIDE_DRIVE:-$root/build/release/bin/lumide_drive}
rounds=3
sizes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift ;;
    --help|-h) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "large_bench: unknown option $1" >&2; exit 2 ;;
    *) sizes+=("$1") ;;
  esac
  shift
done
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 25000 50000 100000)
# The designer's limit (lumide/project/model/load/FormSize.h).
limit=50000
[ -x "$drive" ] || { echo "large_bench: no $drive (scripts/build.sh builds it)" >&2; exit 1; }
scratch=$(mktemp -d /tmp/large-bench-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/samples/orders/app" "$scratch/app"
export LUM_WINDOW_BACKEND=headless FONTCONFIG_FILE=${FONTCONFIG_FILE:-$root/lumcore/tests/fonts/fonts.conf}

# One run of the steps; prints "seconds peak-kB".
run() {
  local home
  home=$(mktemp -d "$scratch/home-XXXXXX")
  mkdir -p "$home/config" "$home/runtime" "$home/data"
  chmod 700 "$home/runtime"
  (cd "$scratch" && HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime XDG_DATA_HOME=$home/data \
     /usr/bin/time -f "%e %M" -o "$scratch/time" "$drive" settle open app/start.jadl settle "$@" quit \
     >"$scratch/run.log" 2>&1) || { echo "large_bench: the IDE failed:" >&2; cat "$scratch/run.log" >&2; exit 1; }
  rm -rf "$home"
  cat "$scratch/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

previous=
for n in "${sizes[@]}"; do
  # Past the limit the canvas holds no Static to ask for.
  check=(rect "s$((n - 1))")
  [ "$n" -le "$limit" ] || check=(output)
  : >"$scratch/base"; : >"$scratch/form"
  for _ in $(seq "$rounds"); do
    # The base: the project without the form (its load reads every form).
    rm -f "$scratch/app/forms/big.jfdl"
    run >>"$scratch/base"
    python3 "$here/make_large_form.py" "$n" "$scratch/app/forms/big.jfdl"
    run open app/forms/big.jfdl settle "${check[@]}" >>"$scratch/form"
    grep -q "^s$((n - 1))=\|opens as source" "$scratch/run.log" ||
      { echo "large_bench: the form of $n Statics neither opened whole nor was refused" >&2; exit 1; }
  done
  seconds=$(awk '{ print $1 }' "$scratch/form" | median); base_s=$(awk '{ print $1 }' "$scratch/base" | median)
  kb=$(awk '{ print $2 }' "$scratch/form" | median); base_kb=$(awk '{ print $2 }' "$scratch/base" | median)
  open_s=$(awk -v a="$seconds" -v b="$base_s" 'BEGIN { printf "%.2f", a - b }')
  open_kb=$((${kb%.*} - ${base_kb%.*}))
  line="large_bench: $n Statics, median of $rounds: the open added $open_s s and $open_kb kB"
  if [ -n "$previous" ] && [ "$n" -le "$limit" ]; then
    read -r pn ps pkb <<<"$previous"
    line="$line; a component since $pn: $(awk -v a="$open_kb" -v b="$pkb" -v n="$n" -v p="$pn" \
      'BEGIN { printf "%.1f kB", (a - b) / (n - p) }'), $(awk -v a="$open_s" -v b="$ps" -v n="$n" -v p="$pn" \
      'BEGIN { printf "%.0f us", (a - b) * 1e6 / (n - p) }')"
  fi
  [ "$n" -le "$limit" ] || line="$line (past the limit: refused, opened as source)"
  echo "$line"
  [ "$n" -gt "$limit" ] || previous="$n $open_s $open_kb"
done
