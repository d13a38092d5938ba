#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pelvane under Wine from
# build/run (its TOLV.INI stays there between runs). With a display it runs
# on it until the panel is closed; without one it runs on a private Xvfb,
# writes a screenshot, prints its path and stops the program again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

build="$root/build"
cmake -S . -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=x86_64 >/dev/null
ninja -C "$build/win64" pelvane shot stub_browser

run="$build/run"
mkdir -p "$run"
cp -f "$build/win64/shell/pelvane.exe" "$run/pelvane.exe"

# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
wine_env_init "$build/win64"
wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
export PELVANE_BROWSER_LOG
PELVANE_BROWSER_LOG=$(wine_path "$run/browser.log")

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  cd "$run"
  exec "$PELVANE_WINE" ./pelvane.exe
fi

trap wine_env_stop EXIT
wine_env_start
(cd "$run" && "$PELVANE_WINE" ./pelvane.exe) &
sleep 6
shot="$build/screenshots/run.png"
mkdir -p "$(dirname "$shot")"
"$PELVANE_WINE" "$build/win64/tests/support/shot.exe" "$(wine_path "$shot")"
echo "Pelvane ran on a private display; screenshot: $shot"
