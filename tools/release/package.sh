#!/usr/bin/env bash
# Packs a release from built programs: the user guide made from the
# end-to-end tests' screenshots, one zip for each Windows with the program,
# the guide and the licence, and SHA256SUMS beside them. Used by
# tools/release.sh and by the release test of tools/test.sh.
#   package.sh OUT_DIR VERSION EXE64 EXE32 SCREENSHOTS_DIR
# The zips' times are SOURCE_DATE_EPOCH, else the time of the checkout's commit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ $# -ne 5 ]; then
  echo "usage: package.sh OUT_DIR VERSION EXE64 EXE32 SCREENSHOTS_DIR" >&2
  exit 2
fi
out=$1 version=$2 exe64=$3 exe32=$4 shots=$5
for exe in "$exe64" "$exe32"; do
  [ -f "$exe" ] || { echo "package: no program $exe" >&2; exit 1; }
done
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 315532800)}

# Debian's own Python, with Debian's imaging package (tools/setup.sh).
python=/usr/bin/python3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
guide="$stage/使用说明.html"
"$python" "$here/make_guide.py" "$root/docs/user-guide.html" "$shots" "$version" "$guide"
# Notepad of older Windows shows a file with bare line feeds as one line.
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"

mkdir -p "$out"
rm -f "$out"/Pelvane-*.zip "$out/SHA256SUMS"
zips=()
for arch in win64 win32; do
  exe=$exe64
  [ "$arch" = win32 ] && exe=$exe32
  zip="Pelvane-$version-$arch.zip"
  "$python" "$here/make_zip.py" "$out/$zip" "$epoch" \
    "pelvane.exe=$exe" "使用说明.html=$guide" "LICENSE.txt=$stage/LICENSE.txt"
  zips+=("$zip")
done
(cd "$out" && sha256sum "${zips[@]}" >SHA256SUMS)
echo "package: $out"
cat "$out/SHA256SUMS"
