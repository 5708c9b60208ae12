#!/usr/bin/env bash
# fuzz.sh [--runs N | --time SECONDS] [NAME...] : installs what is missing,
# builds the whole tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, the libFuzzer targets with it,
# and runs each target (or those named) from its seed corpus: N executions
# each (default 20000), or for SECONDS each. An unknown option, or a name
# that is no target, is a usage error (status 2). New inputs that a run
# finds go to build-fuzz/corpus/NAME, never into the seed folders of the
# source tree; a failing input is left in build-fuzz/crashes/NAME. A target
# built with a planted fault must fail within the same limit: there a clean
# run is the failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage="usage: fuzz.sh [--runs N | --time SECONDS] [NAME...]"
# A wrong command line: the reason and the usage on standard error, status 2.
refuse() {
  printf 'fuzz.sh: %s\n%s\n' "$1" "$usage" >&2
  exit 2
}

limit=(-runs=20000)
limited=
names=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs | --time)
      [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || refuse "$1 needs a whole number above 0"
      [[ -z "$limited" || "$limited" == "$1" ]] || refuse "--runs and --time exclude each other"
      limited=$1
      if [[ "$1" == --runs ]]; then limit=("-runs=$2"); else limit=("-max_total_time=$2"); fi
      shift 2 ;;
    -h | --help) echo "$usage"; exit 0 ;;
    -*) refuse "unknown option $(printf %q "$1")" ;;
    *) names+=("$1"); shift ;;
  esac
done

"$root/scripts/ensure-packages.sh" build gui fuzz

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF -DSUITE_REQUIRE_GUI=ON >/dev/null
# Every name must be a target of this configuration (some are built on x86
# only), before the long build starts.
known=()
while IFS=$'\t' read -r exe _; do
  [[ -n "$exe" ]] && known+=("${exe##*/}")
done < "$build/fuzz-targets.txt"
for name in "${names[@]}"; do
  [[ " ${known[*]} " == *" $name "* && "$name" != *" "* ]] ||
    refuse "no fuzz target is named $(printf %q "$name"); the targets: ${known[*]}"
done
# The whole tree, not only the fuzz targets: the configuration must build.
cmake --build "$build"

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

if [[ $ran -eq 0 ]]; then
  echo "fuzz: no fuzz target to run in $build/fuzz-targets.txt" >&2
  exit 1
elif [[ $failed -eq 0 ]]; then
  echo "fuzz: every target ran clean, and every planted fault was caught ($((ran - planted)) targets, $planted planted)" >&2
else
  echo "fuzz: $failed of $ran targets FAILED" >&2
fi
[[ $failed -eq 0 ]]
