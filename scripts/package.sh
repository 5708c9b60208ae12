#!/usr/bin/env bash
# package.sh [--arch amd64|arm64|armhf|i386] : installs what is missing, builds
# the three programs in a Release build (build-release/, or
# build-release-ARCH/ with Debian's cross compiler and the toolchain file in
# cmake/toolchains/ that names ARCH) and makes one Debian package of each in
# dist/ (relcalc, vibrosel and termavik), replacing the packages of that
# architecture there. Install them with: apt install ./dist/*_amd64.deb
# There are none for s390x, whose Qt does not install here (see
# scripts/cross.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

arch=$(dpkg --print-architecture)
if [[ "${1:-}" == --arch ]]; then
  arch=${2:-}
  shift 2 || true
fi
[[ $# -eq 0 ]] || { echo "usage: $0 [--arch amd64|arm64|armhf|i386]" >&2; exit 2; }

lists=(build gui package)
build="$root/build-release"
flags=()
case "$arch" in
  "$(dpkg --print-architecture)") ;;
  arm64 | armhf | i386)
    lists+=("cross-$arch" "cross-$arch-qt")
    build="$root/build-release-$arch"
    flags=(--toolchain "$(grep -lx "set(SUITE_DEBIAN_ARCH $arch)" "$root"/cmake/toolchains/*.cmake)")
    ;;
  s390x)
    echo "$0: no packages for s390x: its Qt does not install beside the host's (see scripts/cross.sh)" >&2
    exit 2
    ;;
  *) echo "$0: no build for the architecture $arch" >&2; exit 2 ;;
esac
"$root/scripts/ensure-packages.sh" "${lists[@]}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSUITE_REQUIRE_GUI=ON "${flags[@]}" >/dev/null
cmake --build "$build"
# CPack stages the packages in the build folder; only the packages go to dist/.
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/packages"
mkdir -p "$root/dist"
rm -f "$root/dist"/*_"$arch".deb
mv "$build/packages"/*.deb "$root/dist/"
ls -l "$root/dist"/*_"$arch".deb
