#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests (native,
# sanitizers on), short runs of the fuzz targets (clang's libFuzzer), the
# Win32-layer and end-to-end tests of the 64-bit program under Wine on a
# private X display, and the release packed from the two programs, unpacked
# and run as a user gets it. Ends with the line "N passed, N failed" over all
# test cases and exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

build="$root/build"
jobs=$(nproc)
fuzz_seconds=${PELVANE_FUZZ_SECONDS:-10}
status=0
runs=()
# Runs CTest in a build folder, keeping its results for the closing count.
run_ctest() {
  local dir="$1" junit="$1/ctest-results.xml"
  find "$dir" -name '*.gtest.xml' -delete
  rm -f "$junit"
  ctest --test-dir "$dir" --output-on-failure --output-junit "$junit" || status=1
  runs+=("$junit:$dir")
}

echo "== native build and unit tests"
cmake -S . -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C "$build/native" -j "$jobs"
run_ctest "$build/native"

echo "== fuzz targets, ${fuzz_seconds} s each (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
CC=clang CXX=clang++ cmake -S . -B "$build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVANE_FUZZ=ON \
  -DPELVANE_TESTS=OFF -DPELVANE_BENCH=OFF -DPELVANE_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
ninja -C "$build/fuzz" -j "$jobs"
run_ctest "$build/fuzz"

echo "== 32-bit build for 32-bit Windows (warnings as errors; not run here: these machines cannot run 32-bit code)"
cmake -S . -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=i686 -DPELVANE_TESTS=OFF -DPELVANE_BENCH=OFF >/dev/null
ninja -C "$build/win32" -j "$jobs" pelvane

echo "== the program (64-bit) and its Win32-layer and end-to-end tests under Wine; the release of both programs"
cmake -S . -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=x86_64 -DPELVANE_PACKAGE_WIN32="$build/win32/shell/pelvane.exe" >/dev/null
ninja -C "$build/win64" -j "$jobs"
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
wine_env_init "$build/win64"
wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
trap wine_env_stop EXIT
wine_env_start
run_ctest "$build/win64"

bash tools/test-summary.sh "${runs[@]}"
exit "$status"
