#!/usr/bin/env bash
# fuzz.sh [--runs N | --time SECONDS] [NAME...] : installs what is missing,
# builds every libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each (or those named)
# from its seed corpus: N executions each (default 20000), or for SECONDS
# each. New inputs that a run finds go to build-fuzz/corpus/NAME, never into
# the seed folders of the source tree; a failing input is left in
# build-fuzz/crashes/NAME. A target built with a planted fault must fail
# within the same limit: there a clean run is the failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

limit=(-runs=20000)
names=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) limit=("-runs=$2"); shift 2 ;;
    --time) limit=("-max_total_time=$2"); shift 2 ;;
    *) names+=("$1"); shift ;;
  esac
done

"$root/scripts/ensure-packages.sh" build gui fuzz

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF -DSUITE_REQUIRE_GUI=ON >/dev/null
cmake --build "$build" --target fuzz

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

failed=0 ran=0 planted=0
while IFS=$'\t' read -r exe seeds max_len dict expect; do
  [[ -z "$exe" ]] && continue
  name=$(basename "$exe")
  if [[ ${#names[@]} -gt 0 && ! " ${names[*]} " == *" $name "* ]]; then
    continue
  fi
  corpus="$build/corpus/$name" crashes="$build/crashes/$name/"
  mkdir -p "$corpus" "$crashes"
  args=("${limit[@]}" -max_len="$max_len" -artifact_prefix="$crashes" -print_final_stats=1)
  [[ "$dict" != - ]] && args+=("-dict=$dict")
  echo "== $name" >&2
  ran=$((ran + 1))
  if [[ "$expect" == planted ]]; then
    planted=$((planted + 1))
    # A fresh corpus each time, so that the seeds and the fuzzer find it.
    rm -rf "$corpus" && mkdir -p "$corpus"
    "$exe" "${args[@]}" "$corpus" "$seeds" >"$build/$name.log" 2>&1 || true
    if grep -q 'deadly signal' "$build/$name.log"; then
      echo "$name: trapped on its planted fault, as it must" >&2
    else
      failed=$((failed + 1))
      echo "FAILED: $name did not trap on its planted fault (log: $build/$name.log)" >&2
      tail -n 20 "$build/$name.log" >&2
    fi
    continue
  fi
  if ! "$exe" "${args[@]}" "$corpus" "$seeds" >"$build/$name.log" 2>&1; then
    failed=$((failed + 1))
    echo "FAILED: $name (log: $build/$name.log)" >&2
    tail -n 40 "$build/$name.log" >&2
  else
    grep -E '^stat::number_of_executed_units' "$build/$name.log" | sed "s/^/$name: /" >&2 || true
  fi
done < "$build/fuzz-targets.txt"

if [[ $failed -eq 0 ]]; then
  echo "fuzz: every target ran clean, and every planted fault was caught ($((ran - planted)) targets, $planted planted)" >&2
else
  echo "fuzz: $failed of $ran targets FAILED" >&2
fi
[[ $failed -eq 0 ]]
