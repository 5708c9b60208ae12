#!/usr/bin/env bash
# run.sh [relcalc|vibrosel|termavik] [ARGS...] : installs what is missing,
# builds the program and starts it with the remaining arguments.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program=relcalc
case "${1:-}" in
  relcalc|vibrosel|termavik) program=$1; shift ;;
esac

lists=(build)
[[ $program != relcalc ]] && lists+=(gui)
"$root/scripts/ensure-packages.sh" "${lists[@]}"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "$program" >&2
exec "$build/$program/$program" "$@"
