#!/usr/bin/env bash
# cross.sh arm64 [--full] [--package] : builds the three programs and their
# tests for 64-bit Arm Linux with Debian's cross compiler (build-arm64/) and
# runs them under qemu-user: the cores' tests, relcalc's end-to-end tests,
# the desktop programs' offscreen tests, and the equality test, in which the
# result dumps of the arm64 build must write exactly what those of a native
# x86-64 build (build-arm64-host/) write. Under emulation the dumps take a
# tenth of their inputs unless --full is given. --package then makes the
# arm64 Debian packages into dist/ (as scripts/package.sh --arch arm64).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
  echo "usage: $0 arm64 [--full] [--package]" >&2
  exit 2
}
[[ "${1:-}" == arm64 ]] || usage
shift
full=false
package=false
for arg in "$@"; do
  case "$arg" in
    --full) full=true ;;
    --package) package=true ;;
    *) usage ;;
  esac
done

"$root/scripts/ensure-packages.sh" build gui test cross-arm64

# The reference: the dumps of a native build, nothing else of it.
host="$root/build-arm64-host"
cmake -S "$root" -B "$host" -G Ninja -DBUILD_TESTING=ON -DSUITE_REQUIRE_GUI=ON >/dev/null
cmake --build "$host" --target relcalc_results_dump termavik_results_dump vibrosel_results_dump

# Under emulation a dump runs some ten times slower than natively: the
# tests in CI take a tenth of the inputs, --full all of them.
counts=()
$full || counts=(-DSUITE_DUMP_COUNT=auto)
flags=(-DSUITE_REQUIRE_GUI=ON -DBUILD_TESTING=ON)
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)

build="$root/build-arm64"
cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
  -DSUITE_GTEST_SOURCE=/usr/src/googletest -DSUITE_HOST_DUMPS="$host/dumps" \
  -DSUITE_DUMP_COUNT= "${counts[@]}" "${flags[@]}"
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 1200)

if $package; then
  "$root/scripts/package.sh" --arch arm64
fi
