#!/usr/bin/env bash
# Runs the benchmarks and prints their ratios: the native ones (Google
# Benchmark) and, under Wine, the settings store against the system's
# profile API, one user action against one plain write, one keystroke of
# the icon search against one repaint of the page, and the program's
# start-up time and memory against a floor program and a minimal window
# program, with the full settings file of a heavy user and an almost empty
# one, and the running panel's processor time while idle in run states "2"
# and "4" against the minimal window program. Figures are ratios from one
# run: the machines are shared and noisy, so absolute times mean little.
set -euo pipefail
# The start-up figures end with the traced build's time and memory at each
# of its marks. Options: --trace-only runs only that (--trace is accepted
# and is the default); --runs N sets the start-up runs (default 7); --idle N
# the idle seconds each program is measured over (default 60).
trace=trace
runs_startup=7
runs_writes=15
idle_seconds=60
while [ $# -gt 0 ]; do
  case "$1" in
    --trace) trace=trace ;;
    --trace-only) trace=trace-only ;;
    --runs) runs_startup="$2"; shift ;;
    --idle) idle_seconds="$2"; shift ;;
    *) echo "usage: tools/bench.sh [--trace | --trace-only] [--runs N] [--idle N]" >&2; exit 2 ;;
  esac
  shift
done
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
build="$root/build"

if [ "$trace" != trace-only ]; then
  cmake -S . -B "$build/bench-native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELVANE_SANITIZE=OFF >/dev/null
  ninja -C "$build/bench-native" -j2
  for b in "$build"/bench-native/bench/*_bench; do
    echo "== $(basename "$b")"
    nice -n 10 "$b" --benchmark_format=console
  done
fi

cmake -S . -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DPELVANE_ARCH=x86_64 >/dev/null
ninja -C "$build/win64" -j2
# shellcheck source=tools/wine-env.sh
source tools/wine-env.sh
wine_env_init "$build/win64"
wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
trap wine_env_stop EXIT
wine_env_start

if [ "$trace" != trace-only ]; then
  echo "== settings store against the profile API (under Wine)"
  "$PELVANE_WINE" "$build/win64/bench/win32/store_vs_profile_bench.exe"

  echo "== one user action against one plain write (under Wine)"
  "$PELVANE_WINE" "$build/win64/bench/win32/action_cost_bench.exe" "$runs_writes"

  echo "== one keystroke of the icon search, search and repaint, against one repaint (under Wine)"
  "$PELVANE_WINE" "$build/win64/bench/win32/search_keystroke_bench.exe"
fi

echo "== start-up and memory against the floor and a minimal window program (under Wine)"
# Each start waits for the wineserver of this prefix to go idle.
for pid in $(pgrep -u "$(id -u)" wineserver || true); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
    export PELVANE_WINESERVER_PID=$pid
  fi
done
[ -n "${PELVANE_WINESERVER_PID:-}" ] || echo "warning: no wineserver of $WINEPREFIX found; starts wait only for the previous program" >&2
run="$build/bench-startup"
rm -rf "$run" && mkdir -p "$run"
cp "$build/win64/shell/pelvane.exe" "$build/win64/bench/win32/floor_window.exe" \
  "$build/win64/bench/win32/minimal_window.exe" "$build/win64/bench/win32/pelvane_traced.exe" "$run/"
# The floor maps at start at least every library the program maps at start.
imports() { x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ {print tolower($3)}' | sort -u; }
missing=$(comm -23 <(imports "$run/pelvane.exe") <(imports "$run/floor_window.exe") | tr '\n' ' ')
if [ -n "$missing" ]; then
  echo "warning: pelvane.exe maps at start $missing which the floor does not" >&2
fi
# An installed program's start: first run done (the visit flags are set by
# the benchmark for today).
"$PELVANE_WINE" reg add 'HKCU\Software\Classes\CLSID\{7C8959DE-4076-4CF9-AAF3-2500EA8B701F}\Pelvane' /ve /d 1.2 /f >/dev/null 2>&1
"$PELVANE_WINE" "$build/win64/bench/win32/startup_bench.exe" "$(wine_path "$run")" "$runs_startup" ${trace:+"$trace"}
[ "$trace" != trace-only ] || exit 0

echo "== the running panel's processor time over $idle_seconds idle seconds, against a minimal window program (under Wine)"
# shellcheck source=tools/idle_cpu.sh
source tools/idle_cpu.sh
idle="$build/bench-idle"
rm -rf "$idle" && mkdir -p "$idle"
cp "$build/win64/shell/pelvane.exe" "$build/win64/bench/win32/minimal_window.exe" "$idle/"
# The pointer rests in a corner, away from the panel, as when nobody uses it.
xdotool mousemove 1000 740 >/dev/null 2>&1 || true
read -r min_ms min_srv < <(idle_cpu_measure "$idle" minimal_window.exe "$idle_seconds")
for state in 2 4; do
  "$PELVANE_WINE" "$build/win64/bench/win32/full_settings_file.exe" "$(wine_path "$idle/TOLV.INI")" "$state"
  read -r ms srv < <(idle_cpu_measure "$idle" pelvane.exe "$idle_seconds")
  echo "run state \"$state\": panel ${ms} ms, wine server ${srv} ms; minimal window ${min_ms} ms, wine server ${min_srv} ms;" \
    "ratio of the panel to the minimal window (at least 10 ms): $(awk -v a="$ms" -v b="$min_ms" 'BEGIN { printf "%.1f", a / (b > 10 ? b : 10) }')"
done
