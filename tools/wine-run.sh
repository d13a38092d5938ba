#!/usr/bin/env bash
# Runs a Windows program under Wine in the test environment that
# tools/wine-env.sh prepared (CTest uses this as the cross-compiling emulator).
# The program writes into a file that is printed when it ends: a process it
# started and left running (a folder window, a browser) inherits that file
# rather than CTest's pipe, and cannot keep CTest waiting after the program
# has ended. What is left running ends with the wine server at the end of
# the run.
set -uo pipefail
: "${WINEPREFIX:?run through tools/test.sh or source tools/wine-env.sh first}"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"${PELVANE_WINE:-wine}" "$@" >"$out" 2>&1 </dev/null || status=$?
cat "$out"
exit "$status"
