#!/usr/bin/env bash
# cross.sh arm64 [--count N] [--package] : builds the three programs and
# their tests for 64-bit Arm Linux with Debian's cross compiler (in
# build-arm64/) and runs them under qemu-user: the cores' tests, relcalc's
# end-to-end tests, the desktop programs' offscreen and smoke tests, the
# package checks, and the equality test, in which each result dump of the
# arm64 build must write exactly what the same dump of a native x86-64 build
# (build-arm64-host/) writes. --count N gives every dump N inputs instead of
# its own number (5000 units, 20000 records, 100000 runs); --package then
# makes the arm64 Debian packages into dist/ (scripts/package.sh --arch arm64).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
  echo "usage: $0 arm64 [--count N] [--package]" >&2
  exit 2
}
[[ "${1:-}" == arm64 ]] || usage
shift
count=
package=false
while [[ $# -gt 0 ]]; do
  case "$1" in
    --count) [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; count=$2; shift 2 ;;
    --package) package=true; shift ;;
    *) usage ;;
  esac
done

"$root/scripts/ensure-packages.sh" build gui test cross-arm64

# The reference: the dumps of a native build, nothing else of it.
host="$root/build-arm64-host"
cmake -S "$root" -B "$host" -G Ninja -DBUILD_TESTING=ON -DSUITE_REQUIRE_GUI=ON >/dev/null
cmake --build "$host" --target relcalc_results_dump termavik_results_dump vibrosel_results_dump

flags=(-DSUITE_REQUIRE_GUI=ON -DBUILD_TESTING=ON -DSUITE_DUMP_COUNT="$count")
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)
build="$root/build-arm64"
cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
  -DSUITE_GTEST_SOURCE=/usr/src/googletest -DSUITE_HOST_DUMPS="$host/dumps" "${flags[@]}"
cmake --build "$build"

# What qemu-user cannot do, left out here and only here:
# - a child started with posix_spawn (clone with CLONE_VFORK) cannot report
#   back that its program was not found, so a missing print command shows
#   only when it ends (relcalc's two missing-lp cases);
# - QProcess starts children with clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD),
#   which qemu refuses with EINVAL, so termavik's printing tests cannot run
#   pdftotext or pdfinfo on the PDF they print (the five cases that read it
#   back; a new one fails here until it is named below);
# - a GoogleTest death test in the "threadsafe" style runs the test program
#   again by execv, which the kernel cannot do for an arm64 program (the four
#   cases of termavik's toolkit that check a fresh process, in both locales);
# - when a program ends by a signal, qemu writes its own line ("qemu: uncaught
#   target signal ...") to the terminal, after relcalc's restoring sequence
#   (the six fatal-signal cases of relcalc's terminal tests).
excluded='^(Printer\.AMissingLpIsADeviceWriteFault|Targets/FailedOutput\.EndsAtOnceWithTheRuntimeErrorAndItsNumber/NoPrintCommand'
excluded+='|CommandLine\.PrintSwitchPrintsThePageAndEnds|CommandLine\.PrintToSwitchUsesTheNamedPrinter'
excluded+='|Printing\.PrintDialogThenTheNineLinesInOrder|Printing\.PageUsesScreenPixelsFromTheTopLeft'
excluded+='|Printing\.PdfTitleIsTheDocumentsTitle'
excluded+='|ToolkitTest\.BarsAreBuiltWithoutReadingTheOverflowImages\..+'
excluded+='|ToolkitTest\.GroupBoxFrameLooksLikeFusionsWithoutReadingImages\..+'
excluded+='|ToolkitTest\.TallGroupBoxFrameIsDrawnWithoutStartingThreads\..+'
excluded+='|ToolkitTest\.MainWindowToolbarIsDrawnWithoutStartingThreads\..+'
excluded+='|Signals/FatalSignal\.RestoresTheTerminalAndEndsByThatSignal/.+)$'
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 1200 -E "$excluded")

if $package; then
  "$root/scripts/package.sh" --arch arm64
fi
