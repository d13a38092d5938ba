#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests (native,
# sanitizers on), Win32-layer tests and end-to-end tests (under Wine on a
# private X display). Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

build="$root/build"
jobs=$(nproc)

echo "== native build and unit tests"
cmake -S . -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build/native" -j "$jobs"
ctest --test-dir "$build/native" --output-on-failure

echo "== the shipped 32-bit program"
cmake -S . -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=i686 -DPELVANE_TESTS=OFF -DPELVANE_BENCH=OFF >/dev/null
ninja -C "$build/win32" -j "$jobs" pelvane

echo "== Windows build (64-bit, for the tests under Wine)"
cmake -S . -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=x86_64 >/dev/null
ninja -C "$build/win64" -j "$jobs"

echo "== Win32-layer and end-to-end tests under Wine"
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
wine_env_init "$build/win64"
wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
trap wine_env_stop EXIT
wine_env_start
ctest --test-dir "$build/win64" --output-on-failure
