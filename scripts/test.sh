#!/usr/bin/env bash
# test.sh [--sanitize] : installs what is missing, builds everything and runs
# every test, the browser edition's in headless Chromium included (the
# benchmark programs are built too, never run). --sanitize builds the native
# suite in a separate folder with AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first report.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage="usage: test.sh [--sanitize]"
sanitize=false
for argument in "$@"; do
  case "$argument" in
    --sanitize) sanitize=true ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) printf 'test.sh: unknown argument %q\n%s\n' "$argument" "$usage" >&2; exit 2 ;;
  esac
done

build="$root/build"
browser=true
flags=(-DSUITE_REQUIRE_GUI=ON -DBUILD_TESTING=ON)
if $sanitize; then
  build="$root/build-sanitize"
  browser=false
  flags+=(-DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  # The benchmarks and their bare yardstick programs are built (never run
  # here), so that a change that breaks them shows at once.
  flags+=(-DSUITE_BENCHMARKS=ON)
fi
# CI treats warnings as errors; at a desk they stay warnings.
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)

"$root/scripts/ensure-packages.sh" build gui test

cmake -S "$root" -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
# The browser edition is built from the same cores by another compiler, in a
# build of its own.
if $browser; then
  "$root/scripts/web.sh" --test
fi
