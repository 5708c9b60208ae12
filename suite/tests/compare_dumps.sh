#!/bin/bash
# compare_dumps.sh [--needs x86-64-v3] [--count N] REFERENCE OTHER...
# Runs the result dump REFERENCE and the command OTHER... (the same dump from
# another build, perhaps under an emulator) with the same arguments and fails
# unless their outputs are equal byte for byte; then it names the first
# differing line of each. --needs x86-64-v3 skips (status 77) on a processor
# without the instructions of that level. Nothing is written to disk.
set -euo pipefail

needs=
count=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --needs) needs=$2; shift 2 ;;
    --count) count=("$2"); shift 2 ;;
    *) break ;;
  esac
done
reference=$1
shift

if [[ $needs == x86-64-v3 ]]; then
  # x86-64-v2's and v3's features as the kernel names them (abm is LZCNT).
  for flag in cx16 lahf_lm popcnt sse4_1 sse4_2 ssse3 avx avx2 bmi1 bmi2 f16c fma abm movbe xsave; do
    if ! grep -qw "$flag" /proc/cpuinfo; then
      echo "SKIP: this processor lacks $flag, which x86-64-v3 needs"
      exit 77
    fi
  done
fi

# Digests first: the outputs are tens of megabytes.
sum_of() { "$@" "${count[@]}" | sha256sum | cut -d' ' -f1; }
expected=$(sum_of "$reference")
actual=$(sum_of "$@")
if [[ $expected == "$actual" ]]; then
  echo "equal: $(basename "$reference")${count:+ with ${count[0]} inputs}, sha256 $expected"
  exit 0
fi
echo "FAIL: the outputs differ" >&2
cmp <("$reference" "${count[@]}") <("$@" "${count[@]}") >&2 || true
diff <("$reference" "${count[@]}") <("$@" "${count[@]}") | head -20 >&2 || true
exit 1
