#!/usr/bin/env bash
# Runs the benchmarks and prints their ratios: the native ones (Google
# Benchmark) and, under Wine, the settings store against the system's
# profile API and the program's start-up time and memory against a minimal
# Win32 window program. Figures are ratios from one run: the machines are
# shared and noisy, so absolute times mean little.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
build="$root/build"

cmake -S . -B "$build/bench-native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELVANE_SANITIZE=OFF >/dev/null
ninja -C "$build/bench-native"
for b in "$build"/bench-native/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b" --benchmark_format=console
done

cmake -S . -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=x86_64 >/dev/null
ninja -C "$build/win64"
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
wine_env_init "$build/win64"
wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
trap wine_env_stop EXIT
wine_env_start

echo "== settings store against the profile API (under Wine)"
"$PELVANE_WINE" "$build/win64/bench/win32/store_vs_profile_bench.exe"

echo "== start-up and memory against a minimal window program (under Wine)"
run="$build/bench-startup"
rm -rf "$run" && mkdir -p "$run"
cp "$build/win64/shell/pelvane.exe" "$build/win64/bench/win32/minimal_window.exe" "$run/"
# An installed program's start: first run done, home-page visits settled.
"$PELVANE_WINE" reg add 'HKCU\Software\Classes\CLSID\{7C8959DE-4076-4CF9-AAF3-2500EA8B701F}\Pelvane' /ve /d 1.2 /f >/dev/null 2>&1
printf '[TOLV]\r\nPelvane=1\r\nPelvane1=1\r\nPelvane2=1\r\nwindows=2\r\nS=0\r\n' >"$run/TOLV.INI"
"$PELVANE_WINE" "$build/win64/bench/win32/startup_bench.exe" "$(wine_path "$run/pelvane.exe")" \
  "$(wine_path "$run/minimal_window.exe")" 7
