#!/usr/bin/env bash
# package.sh : installs what is missing, builds the three programs in a
# Release build (build-release/) and makes one Debian package of each in
# dist/ (relcalc, vibrosel and termavik), replacing the packages there.
# Install them with: apt install ./dist/*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/ensure-packages.sh" build gui package

build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DSUITE_REQUIRE_GUI=ON >/dev/null
cmake --build "$build"
# CPack stages the packages in the build folder; only the packages go to dist/.
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/packages"
mkdir -p "$root/dist"
rm -f "$root/dist"/*.deb
mv "$build/packages"/*.deb "$root/dist/"
ls -l "$root/dist"/*.deb
