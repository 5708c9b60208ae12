#!/usr/bin/env bash
# run.sh [relcalc|vibrosel|termavik] [ARGS...] : installs what is missing,
# builds the program and starts it with the remaining arguments.
# run.sh web [PORT] : builds the browser edition and serves it on 127.0.0.1.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ "${1:-}" == web ]]; then
  "$root/scripts/web.sh"
  port=${2:-8000}
  echo "Serving the browser edition at http://127.0.0.1:$port/ (Ctrl-C stops it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/dist/web"
fi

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
