#!/usr/bin/env bash
# Runs a Windows program under Wine in the test environment that
# tools/wine-env.sh prepared (CTest uses this as the cross-compiling emulator).
set -euo pipefail
: "${WINEPREFIX:?run through tools/test.sh or source tools/wine-env.sh first}"
exec "${PELVANE_WINE:-wine}" "$@"
