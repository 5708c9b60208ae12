#!/usr/bin/env bash
# cross.sh arm64|armhf|i386|s390x [--count N] [--without-qt] [--package] :
# builds the three programs and their tests for that Debian architecture with
# Debian's cross compiler (in build-ARCH/) and runs them under qemu-user: the
# cores' tests, relcalc's end-to-end tests, the desktop programs' offscreen
# and smoke tests, the package checks, and the equality test, in which each
# result dump of the cross build must write exactly what the same dump of a
# native x86-64 build (build-cross-host/) writes. --count N gives every dump N
# inputs instead of its own number (5000 units, 20000 records, 100000 runs);
# --without-qt builds and tests relcalc and the cores of vibrosel and
# termavik only, with their tests and dumps (as s390x always does, see
# below); --package then makes the Debian packages of that architecture into
# dist/ (scripts/package.sh --arch ARCH). docs/architectures.md tells what
# runs on each.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage() {
  echo "usage: $0 arm64|armhf|i386|s390x [--count N] [--without-qt] [--package]" >&2
  exit 2
}
arch=${1:-}
case "$arch" in
  arm64 | armhf | i386) qt=true ;;
  # Qt for s390x does not install beside the host's: Debian 12's security
  # archive has no s390x packages, so libc6:s390x stays at the point
  # release's version while the host's libc6 carries the security update,
  # and multiarch needs one version of libc6 for every architecture. The
  # cores, relcalc and the dumps need no multiarch package: they run on the
  # cross compiler's own libraries (qemu-s390x -L /usr/s390x-linux-gnu).
  s390x) qt=false ;;
  *) usage ;;
esac
shift
count=
package=false
while [[ $# -gt 0 ]]; do
  case "$1" in
    --count) [[ "${2:-}" =~ ^[0-9]+$ ]] || usage; count=$2; shift 2 ;;
    --without-qt) qt=false; shift ;;
    --package) package=true; shift ;;
    *) usage ;;
  esac
done
# The packages hold the desktop programs.
$package && ! $qt && { echo "$0: no packages for $arch without Qt" >&2; exit 2; }
# The toolchain file is the one that names the architecture.
toolchain=$(grep -lx "set(SUITE_DEBIAN_ARCH $arch)" "$root"/cmake/toolchains/*.cmake)

lists=(build test "cross-$arch")
$qt && lists+=(gui "cross-$arch-qt")
"$root/scripts/ensure-packages.sh" "${lists[@]}"

# The reference: the dumps of a native build, nothing else of it.
host="$root/build-cross-host"
cmake -S "$root" -B "$host" -G Ninja -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build "$host" --target relcalc_results_dump termavik_results_dump vibrosel_results_dump

flags=(-DBUILD_TESTING=ON -DSUITE_DUMP_COUNT="$count")
if $qt; then
  flags+=(-DSUITE_REQUIRE_GUI=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=OFF)
else
  flags+=(-DSUITE_REQUIRE_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
fi
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)
build="$root/build-$arch"
cmake -S "$root" -B "$build" -G Ninja --toolchain "$toolchain" \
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
#   again by execv, which the kernel cannot do for a program of another
#   architecture (the four cases of termavik's toolkit that check a fresh
#   process, in both locales);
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
excluded+='|Signals/FatalSignal\.RestoresTheTerminalAndEndsByThatSignal/.+'
if [[ $arch == s390x ]]; then
  # Without the multiarch C library there are no conversion modules for
  # iconv, with which relcalc's worked-example test turns its expected UTF-8
  # texts into CP866 (the program has its own table; the report's lines are
  # compared in the equality test all the same).
  excluded+='|WorkedExampleTest\.(InEnglish)?ReportAndHelpFilesByteForByte'
  # The host's compiled locales are little-endian, which a big-endian C
  # library cannot read: the tests' locales, compiled for it.
  export LOCPATH="$build/locales"
  mkdir -p "$LOCPATH"
  for locale in ru_RU en_US; do
    [[ -d "$LOCPATH/$locale.UTF-8" ]] ||
      localedef --big-endian -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8"
  done
fi
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 1200 -E "$excluded)\$")

if $package; then
  "$root/scripts/package.sh" --arch "$arch"
fi
