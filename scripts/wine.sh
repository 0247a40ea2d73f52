#!/bin/sh
# Runs a Windows program under Wine. Node.js can't use this side's pipes there, so it gets a file.
output=$(mktemp) || exit
trap 'rm -f "$output"' EXIT
wine "$@" </dev/null >>"$output" 2>&1
status=$?
cat "$output"
exit $status
