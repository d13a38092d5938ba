#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while from its seeds.
#   bash tools/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 600); targets default to all of them:
# ini_document, key_sequence, key_names, records. New inputs found go to
# build/fuzz/corpus/TARGET, findings to build/fuzz/findings/; the seeds in
# fuzz/corpus are never changed. Exits non-zero when a target finds anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh

seconds=${1:-600}
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(ini_document key_sequence key_names records)

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELVANE_FUZZ=ON \
  -DPELVANE_TESTS=OFF -DPELVANE_BENCH=OFF >/dev/null
ninja -C "$build" $(printf 'fuzz/fuzz_%s ' "${targets[@]}")

mkdir -p "$build/findings"
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "fuzz/corpus/$t" 2>"$build/fuzz_$t.log"; then
    failed=1
    tail -n 40 "$build/fuzz_$t.log"
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^Done' "$build/fuzz_$t.log" || true
done
exit "$failed"
