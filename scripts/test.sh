#!/usr/bin/env bash
# test.sh [--sanitize] : installs what is missing, builds everything and runs
# every test. --sanitize builds in a separate folder with AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first report.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build="$root/build"
flags=(-DSUITE_REQUIRE_GUI=ON -DBUILD_TESTING=ON)
if [[ "${1:-}" == --sanitize ]]; then
  build="$root/build-sanitize"
  flags+=(-DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
# CI treats warnings as errors; at a desk they stay warnings.
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)

"$root/scripts/ensure-packages.sh" build gui test

cmake -S "$root" -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
