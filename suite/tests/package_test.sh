#!/bin/bash
# package_test.sh make BUILD DIR : makes the Debian packages of the build in
#                                  BUILD, into DIR (emptied first)
# package_test.sh contents DIR   : extracts each package into a temporary
#                                  root and checks what it holds
# package_test.sh lintian DIR    : runs lintian on the packages
# The three programs, their version and the desktop ids are the suite's own.
# ARCH is the packages' Debian architecture (the machine's by default);
# EMULATOR, when set, is the command that runs the packaged programs (a
# cross build's, under qemu-user).
set -euo pipefail
version=1.0.0
programs=(relcalc vibrosel termavik)
arch=${ARCH:-$(dpkg --print-architecture)}
read -r -a emulator <<<"${EMULATOR:-}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

package_of() {
  local found=("$1/${2}_${version}-1_${arch}.deb")
  [[ -f "${found[0]}" ]] || fail "no package for $2 in $1"
  echo "${found[0]}"
}

make_packages() {
  local build=$1 dir=$2
  rm -rf "$dir"
  mkdir -p "$dir"
  "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$dir" >"$dir/cpack.log" 2>&1 ||
    { cat "$dir/cpack.log" >&2; fail "cpack"; }
  rm -rf "$dir/_CPack_Packages"
  for program in "${programs[@]}"; do package_of "$dir" "$program" >/dev/null; done
}

# The program from the extracted root, with no display at all.
run_extracted() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${emulator[@]}" "$@" </dev/null
}

check_package() {
  local deb=$1 program=$2 root=$3
  dpkg-deb -x "$deb" "$root"
  local field
  for field in "Package: $program" "Version: $version-1" "Architecture: $arch" "Section: science" \
               "Priority: optional"; do
    dpkg-deb -f "$deb" "${field%%:*}" | grep -qx "${field#*: }" || fail "$program: control field $field"
  done
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  if [[ $program == relcalc ]]; then
    # Linked statically for its start-up time: it needs no shared library,
    # and its package says why to lintian.
    file -b "$root/usr/bin/$program" | grep -q 'statically linked' || fail "$program: not statically linked"
    [[ -f $root/usr/share/lintian/overrides/$program ]] || fail "$program: no lintian override for the static link"
    # The printer answer runs lp.
    dpkg-deb -f "$deb" Recommends | grep -qw cups-client || fail "$program: Recommends without cups-client"
  else
    [[ "$depends" == *"libc6"* ]] || fail "$program: Depends without the shared libraries: $depends"
    [[ "$depends" == *"fonts-liberation"* ]] || fail "$program: Depends without fonts-liberation"
    [[ "$depends" == *"libqt6widgets6"* ]] || fail "$program: Depends without Qt: $depends"
    dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n ||
      fail "$program: Recommends without Qt's translations"
  fi

  local exe=$root/usr/bin/$program
  file -b "$exe" | grep -q ', stripped' || fail "$program: the executable is not stripped"
  if [[ $program == termavik ]]; then
    # Qt's print support is in the print module, which the program opens
    # from its private folder in ../lib/<multiarch> on the first print
    # (x86_64-linux-gnu, arm-linux-gnueabihf, ...).
    local module=("$root"/usr/bin/../lib/*-linux-gnu*/termavik/termavik-print.so)
    file -b "${module[0]}" | grep -q 'shared object.*, stripped' || fail "$program: no stripped print module"
    readelf -d "${module[0]}" | grep -q 'NEEDED.*libQt6PrintSupport' ||
      fail "$program: the print module does not link Qt's print support"
    ! readelf -d "$exe" | grep -q 'NEEDED.*libQt6PrintSupport' ||
      fail "$program: the executable links Qt's print support at start-up"
    [[ "$depends" == *"libqt6printsupport6"* ]] || fail "$program: Depends without Qt's print support"
  fi
  [[ "$(run_extracted "$exe" --version)" == "$program $version" ]] || fail "$program --version"
  local help
  help=$(run_extracted "$exe" --help)
  [[ "$help" == "Usage: $program"* ]] || fail "$program --help"

  local share=$root/usr/share id=org.example.$program
  local page changelog
  page=$(zcat "$share/man/man1/$program.1.gz") || fail "$program: manual page not gzipped"
  [[ "$page" == ".TH ${program^^} 1 "* ]] || fail "$program: manual page"
  # The entry starts the program (relcalc's through a shell that keeps its
  # terminal open until Enter).
  grep -q "^Exec=.*\b$program\b" "$share/applications/$id.desktop" || fail "$program: desktop entry"
  grep -q "<id>$id</id>" "$share/metainfo/$id.metainfo.xml" || fail "$program: metainfo"
  grep -q "<svg" "$share/icons/hicolor/scalable/apps/$program.svg" || fail "$program: scalable icon"
  local size
  for size in 16 32 48 64 128 256; do
    file -b "$share/icons/hicolor/${size}x$size/apps/$program.png" | grep -q "PNG image data, $size x $size," ||
      fail "$program: icon $size"
  done
  grep -q "^License: Expat" "$share/doc/$program/copyright" || fail "$program: copyright"
  changelog=$(zcat "$share/doc/$program/changelog.Debian.gz") || fail "$program: changelog not gzipped"
  [[ "$changelog" == "$program ($version-1) "* ]] || fail "$program: changelog"
}

case "$1" in
  make) make_packages "$2" "$3" ;;
  contents)
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    for program in "${programs[@]}"; do
      check_package "$(package_of "$2" "$program")" "$program" "$root/$program"
    done
    ;;
  lintian)
    # The packages are not uploaded to Debian, so there is no bug for a
    # first upload to close; every other warning or error fails.
    debs=()
    for program in "${programs[@]}"; do debs+=("$(package_of "$2" "$program")"); done
    lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "${debs[@]}"
    ;;
  *) fail "unknown step $1" ;;
esac
