#!/usr/bin/env bash
# run.sh [relcalc|vibrosel|termavik] [ARGS...] : installs what is missing,
# builds the program and starts it with the remaining arguments (relcalc when
# no program is named).
# run.sh web [PORT] : builds the browser edition and serves it on 127.0.0.1
# (port 8000 unless PORT is given).
# The programs are built in build-run/, without the tests, so that starting
# one is quick and never changes build/, where ./scripts/test.sh builds and
# runs the tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

usage="usage: run.sh [relcalc|vibrosel|termavik] [ARGS...]
       run.sh web [PORT]"
# A wrong command line: the reason and the usage on standard error, status 2.
refuse() {
  printf 'run.sh: %s\n%s\n' "$1" "$usage" >&2
  exit 2
}

if [[ "${1:-}" == web ]]; then
  [[ $# -le 2 ]] || refuse "web takes at most a port"
  port=${2:-8000}
  if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
    refuse "a port is a number from 1 to 65535, not $(printf %q "$port")"
  fi
  port=$((10#$port))
  "$root/scripts/ensure-packages.sh" build web
  # A port that is taken is told at once, not after the build.
  python3 "$root/scripts/serve.py" --check "$port"
  "$root/scripts/web.sh"
  exec python3 "$root/scripts/serve.py" "$port" "$root/dist/web"
fi

program=relcalc
case "${1:-}" in
  relcalc | vibrosel | termavik) program=$1; shift ;;
  "" | -*) ;;
  *) refuse "there is no program $(printf %q "$1") (relcalc, vibrosel, termavik or web)" ;;
esac

lists=(build)
[[ $program != relcalc ]] && lists+=(gui)
"$root/scripts/ensure-packages.sh" "${lists[@]}"

build="$root/build-run"
# Configured once per program (Qt may have come since the last time); after
# that the build itself configures again when a CMake file has changed.
if [[ ! -f "$build/build.ninja" || ! -x "$build/$program/$program" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target "$program" >&2
exec "$build/$program/$program" "$@"
