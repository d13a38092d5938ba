#!/usr/bin/env bash
# The release test: every zip of a release folder unpacked into an empty
# folder of its own, as a user would, then the checks of release_test.cpp on
# them under Wine.
#   run_release_test.sh DIST TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dist=$1 program=$2
shift 2
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/pelvane-release-test.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
shopt -s nullglob
for zip in "$dist"/*.zip; do
  folder="$unpacked/$(basename "$zip" .zip)"
  mkdir "$folder"
  # Each entry's check sum is checked as it is unpacked.
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$folder"
done
PELVANE_RELEASE_DIST="$dist" PELVANE_RELEASE_UNPACKED="$unpacked" "$root/tools/wine-run.sh" "$program" "$@"
