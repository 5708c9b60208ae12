#!/bin/sh
# silent.sh COMMAND [ARGS...] : runs a checker and fails when it fails or
# says anything, hints and style remarks included, showing what it said.
output=$("$@" 2>&1)
status=$?
[ -n "$output" ] && printf '%s\n' "$output"
[ "$status" -eq 0 ] && [ -z "$output" ]
