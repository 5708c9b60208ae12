#!/usr/bin/env bash
# ensure-packages.sh LIST... : makes sure the Debian packages named in the
# given lists (scripts/packages/NAME.txt) are installed. Installs what is
# missing with apt-get when run as root or where sudo works without asking;
# otherwise prints the exact command to run and fails. While another program
# holds the package manager's lock (an update running in the background, a
# second install), it waits for it, up to ten minutes, instead of failing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

wanted=()
for list in "$@"; do
  while read -r pkg _; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    wanted+=("$pkg")
  done < "$here/packages/$list.txt"
done

# A name without an architecture means the machine's own (or an
# architecture-independent) package; where copies of another architecture are
# installed beside it (a cross build's libraries), dpkg-query lists each, so
# only the native or "all" one counts.
native=$(dpkg --print-architecture)
installed() {
  if [[ "$1" == *:* ]]; then
    [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
  else
    dpkg-query -W -f='${Status} ${Architecture}\n' "$1" 2>/dev/null |
      grep -qxE "install ok installed ($native|all)"
  fi
}

missing=()
for pkg in "${wanted[@]}"; do
  installed "$pkg" || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing Debian packages: ${missing[*]}" >&2
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  echo "Please install them first, then run this command again:" >&2
  for pkg in "${missing[@]}"; do
    [[ "$pkg" != *:* ]] || echo "  sudo dpkg --add-architecture ${pkg##*:}"
  done | sort -u >&2
  echo "  sudo apt-get update && sudo apt-get -o DPkg::Lock::Timeout=600 install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
wait_for_lock=(-o DPkg::Lock::Timeout=600)

# The option waits for the package manager's lock; apt-get update also takes
# the package lists' lock, for which it does not wait: it is tried again
# while another program holds that one, for the same ten minutes.
update_lists() {
  local tries=0 out
  until out=$("${sudo[@]}" env LC_ALL=C apt-get "${wait_for_lock[@]}" update -q 2>&1); do
    if [[ "$out" == *"Could not get lock"* ]] && ((++tries < 120)); then
      ((tries == 1)) && echo "Waiting for another program to release the package lists..." >&2
      sleep 5
      continue
    fi
    printf '%s\n' "$out" >&2
    return 1
  done
  printf '%s\n' "$out"
}

# A package of another architecture (NAME:arm64) needs that architecture in
# dpkg's list first (Debian's multiarch), then fresh package lists.
for pkg in "${missing[@]}"; do
  arch=${pkg##*:}
  [[ "$pkg" == *:* ]] || continue
  if [[ "$arch" != "$(dpkg --print-architecture)" ]] &&
     ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "Adding the architecture $arch to dpkg" >&2
    "${sudo[@]}" dpkg --add-architecture "$arch"
  fi
done
update_lists
"${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
