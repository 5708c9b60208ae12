#!/usr/bin/env bash
# web.sh [--test] : installs what is missing, builds the browser edition into
# dist/web/ (index.html and one page per program, everything they load
# included) and, with --test, runs the browser tests in headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage="usage: web.sh [--test]"
test=false
for argument in "$@"; do
  case "$argument" in
    --test) test=true ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) printf 'web.sh: unknown argument %q\n%s\n' "$argument" "$usage" >&2; exit 2 ;;
  esac
done

lists=(build web)
$test && lists+=(web-test)
"$root/scripts/ensure-packages.sh" "${lists[@]}"

build="$root/build-web"
site="$root/dist/web"
flags=(-DSUITE_WEB=ON -DCMAKE_BUILD_TYPE=Release "-DSUITE_WEB_SITE=$site")
[[ "${CI:-}" == true ]] && flags+=(-DSUITE_WERROR=ON)
# emscripten's optimising link runs node scripts that load Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# A fresh site each time: configuring copies the page files again and the
# build links every page again, so nothing stale stays behind.
rm -rf "$site"
emcmake cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" >&2
echo "The site is in $site (open $site/index.html, or ./scripts/run.sh web)." >&2
if $test; then
  # The accessibility checker the tests inject into the pages, from npm at the
  # version and checksum of its lock file; nothing of it reaches the site.
  command -v npm >/dev/null || { echo "web.sh: the browser tests need npm (Node.js's package manager)" >&2; exit 1; }
  tools="$build/test-tools"
  mkdir -p "$tools"
  cp "$root/web/tests/tools/package.json" "$root/web/tests/tools/package-lock.json" "$tools/"
  (cd "$tools" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >&2)
  cd "$build"
  ctest --output-on-failure --timeout 600
fi
