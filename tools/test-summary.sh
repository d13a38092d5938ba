#!/usr/bin/env bash
# Prints the closing line "N passed, N failed" (", N skipped" when any) over
# every test case of the given CTest runs. Each argument is the JUnit file of
# one run (ctest --output-junit) and the build folder it ran in:
#   test-summary.sh RUN.xml:BUILD_DIR ...
# A CTest entry that is a GoogleTest program counts its cases from the
# "<entry>.gtest.xml" it left in that folder (the caller removes old ones);
# any other entry (a fuzz run) counts as one case. An entry that failed
# without a failed case to show for it (a crash, a time-out) adds one failure.
set -euo pipefail

attr() {  # attr NAME < element text: the value of attribute NAME
  sed -n "s/.*[[:space:]]$1=\"\\([0-9]*\\)\".*/\\1/p" | head -n1
}

passed=0 failed=0 skipped=0
for arg in "$@"; do
  junit=${arg%%:*}
  dir=${arg#*:}
  if [ ! -f "$junit" ]; then
    echo "summary: no results in $junit" >&2
    failed=$((failed + 1))
    continue
  fi
  # One line per entry: its name and CTest's status.
  while read -r name status; do
    gtest=$(find "$dir" -name "$name.gtest.xml" 2>/dev/null | head -n1)
    if [ -n "$gtest" ]; then
      root=$(grep -m1 '<testsuites' "$gtest")
      tests=$(attr tests <<<"$root")
      fails=$(attr failures <<<"$root")
      disabled=$(attr disabled <<<"$root")
      skips=$(grep -o '<testsuite [^>]*' "$gtest" | sed -n 's/.* skipped="\([0-9]*\)".*/\1/p' |
              awk '{ s += $1 } END { print s + 0 }')
      passed=$((passed + tests - fails - disabled - skips))
      failed=$((failed + fails))
      skipped=$((skipped + skips))
      if [ "$status" != run ] && [ "$fails" -eq 0 ]; then failed=$((failed + 1)); fi
    elif [ "$status" = run ]; then
      passed=$((passed + 1))
    elif [ "$status" = notrun ] || [ "$status" = disabled ]; then
      skipped=$((skipped + 1))
    else
      failed=$((failed + 1))
    fi
  done < <(grep -o '<testcase name="[^"]*" classname="[^"]*" time="[^"]*" status="[^"]*"' "$junit" |
           sed 's/<testcase name="\([^"]*\)".*status="\([^"]*\)"/\1 \2/')
done
line="$passed passed, $failed failed"
[ "$skipped" -eq 0 ] || line="$line, $skipped skipped"
echo "$line"
