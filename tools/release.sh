#!/usr/bin/env bash
# Makes the release of the commit checked out: both programs built from a
# clean copy of that commit, the end-to-end tests run on them (they take the
# user guide's pictures), and in dist/:
#   Pelvane-<version>-win64.zip, Pelvane-<version>-win32.zip   pelvane.exe,
#                                      使用说明.html and LICENSE.txt each
#   SHA256SUMS                         the sums of the two zips
# The guide is then opened in a headless browser: every picture must show,
# nothing may be wider than the page, and a picture of the whole page is
# left in build/release-guide.png to look at.
#
#   bash tools/release.sh           one release
#   bash tools/release.sh --twice   two releases of the commit in two fresh
#                                   folders, one after the other; fails
#                                   unless their files are byte for byte
#                                   the same (the release is reproducible)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
twice=0
case "${1:-}" in
  "") ;;
  --twice) twice=1 ;;
  *)
    echo "usage: bash tools/release.sh [--twice]" >&2
    exit 2
    ;;
esac

if [ -n "$(git status --porcelain)" ]; then
  echo "release: the checkout has uncommitted changes; a release is made from a commit" >&2
  exit 1
fi
bash tools/setup.sh
# The browser that checks the guide is needed here only.
if ! command -v chromium >/dev/null; then
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  echo "release: installing chromium" >&2
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium >/dev/null
fi

commit=$(git rev-parse HEAD)
# Every time in the release is the commit's: the zips' entries, and whatever
# a compiler would stamp.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^project(Pelvane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }

guide_tests='Shell.FirstStart*:Shell.TrayState*:Launcher.*:IconSearch.*:SettingsDialogE2e.*:TaskEditorE2e.Weekday*:Tasks.Startup*'

# release_in WORK: the commit cloned into WORK/src, built in WORK/build and
# packed into WORK/dist.
release_in() {
  local work=$1
  local src="$work/src" build="$work/build"
  echo "== release $version of ${commit:0:12} in $work"
  git clone -q --no-checkout "$root" "$src"
  git -C "$src" checkout -q --detach "$commit"
  cmake -S "$src" -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" -DPELVANE_ARCH=i686 -DPELVANE_TESTS=OFF \
    -DPELVANE_BENCH=OFF >/dev/null
  ninja -C "$build/win32" pelvane
  cmake -S "$src" -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" -DPELVANE_ARCH=x86_64 -DPELVANE_BENCH=OFF >/dev/null
  ninja -C "$build/win64" pelvane pelvane_e2e_tests
  (
    # shellcheck source=tools/wine-env.sh
    source "$src/tools/wine-env.sh"
    wine_env_init "$build/win64"
    wine_env_install_stub_browser "$build/win64/tests/support/iexplore.exe"
    trap wine_env_stop EXIT
    wine_env_start
    # A caret that does not blink is in every screenshot or in none.
    "$PELVANE_WINE" reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ /d -1 /f >/dev/null 2>&1
    # The tests that take the guide's pictures (tools/test.sh runs them all);
    # a picture taken elsewhere is named by the guide as missing.
    GTEST_FILTER="$guide_tests" ctest --test-dir "$build/win64" -R '^e2e$' --output-on-failure
  )
  bash "$src/tools/release/package.sh" "$work/dist" "$version" "$build/win64/shell/pelvane.exe" \
    "$build/win32/shell/pelvane.exe" "$build/win64/screenshots"
}

works=()
cleanup() {
  [ "${#works[@]}" -eq 0 ] || rm -rf "${works[@]}"
}
trap cleanup EXIT

first=$(mktemp -d "${TMPDIR:-/tmp}/pelvane-release.XXXXXX")
works+=("$first")
release_in "$first"
if [ "$twice" = 1 ]; then
  sleep 2  # the second build is not in the same second as anything of the first
  second=$(mktemp -d "${TMPDIR:-/tmp}/pelvane-release.XXXXXX")
  works+=("$second")
  release_in "$second"
  echo "== the two releases"
  sums1=$(cd "$first/dist" && sha256sum ./*)
  sums2=$(cd "$second/dist" && sha256sum ./*)
  printf 'first  (%s):\n%s\nsecond (%s):\n%s\n' "$first" "$sums1" "$second" "$sums2"
  if [ "$sums1" != "$sums2" ]; then
    echo "release: NOT REPRODUCIBLE: the two releases differ. Entries that differ:" >&2
    for zip in "$first/dist"/*.zip; do
      name=$(basename "$zip")
      python3 - "$zip" "$second/dist/$name" <<'PY' >&2
import sys, zipfile
a, b = (zipfile.ZipFile(p) for p in sys.argv[1:])
for info in a.infolist():
    if a.read(info) != b.read(info.filename):
        print("  %s: %s" % (sys.argv[1].rsplit("/", 1)[-1], info.filename))
PY
    done
    works=()  # kept to look into
    echo "release: the two folders are kept: $first $second" >&2
    exit 1
  fi
  echo "release: reproducible: both releases have the same files, byte for byte"
fi

mkdir -p dist
rm -f dist/Pelvane-*.zip dist/SHA256SUMS
cp "$first/dist"/* dist/
guide=$(mktemp -d)
works+=("$guide")
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extract("使用说明.html", sys.argv[2])' \
  "dist/Pelvane-$version-win64.zip" "$guide"
mkdir -p build
python3 tools/release/check_guide.py "$guide/使用说明.html" "$root/build/release-guide.png"
echo "release: $root/dist"
cat dist/SHA256SUMS
