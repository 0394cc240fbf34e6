#!/bin/sh
# Packs the Windows release: OUT_DIR/zelt-editor-<version>-win32.zip with the
# programs the Windows build lists (release-programs.txt: the editor and,
# when the build has it, zelt.exe) and README.txt, and its checksum beside it
# (zelt-editor-<version>-win32.zip.sha256, as sha256sum writes it).
#
#   tools/dist.sh BUILD_DIR [OUT_DIR]
#
# OUT_DIR defaults to dist/ of the repository. The version is the file
# VERSION. The zip is the same bytes every time it is made from the same
# commit: the programs are stripped copies (the build keeps its symbols) with
# no time in their headers, and every entry has the commit's time, fixed
# permissions and its place in a sorted list.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ ! -f "$1/release-programs.txt" ]; then
  echo "usage: $0 BUILD_DIR [OUT_DIR]  (BUILD_DIR: the Windows build, holding release-programs.txt)" >&2
  exit 2
fi
build=$1
out=${2:-$repo/dist}
version=$(head -n 1 "$repo/VERSION")
zip_name="zelt-editor-$version-win32.zip"
# The time of every entry: the commit's, so that a later build of the same
# commit gives the same zip.
stamp=${SOURCE_DATE_EPOCH:-$(git -C "$repo" log -1 --format=%ct 2>/dev/null || echo 1388534400)}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
files="$stage/files"
mkdir "$files"

while read -r program; do
  if [ ! -f "$program" ]; then
    echo "dist: $program is missing; build the Windows target first" >&2
    exit 1
  fi
  # strip puts the time into the header unless told the time to put there.
  SOURCE_DATE_EPOCH=0 i686-w64-mingw32-strip -o "$files/$(basename "$program")" "$program"
  chmod 755 "$files/$(basename "$program")"
done <"$build/release-programs.txt"

# UTF-8 with a byte-order mark and CRLF line ends, as Notepad reads it.
{
  printf '\357\273\277'
  sed -e "s/@ZELT_VERSION@/$version/g" -e 's/$/\r/' "$repo/resources/README.txt.in"
} >"$files/README.txt"
chmod 644 "$files/README.txt"

touch -d "@$stamp" "$files"/*
# -X: no owner ids or extra times; -D: no folder entries; the zip stores
# local time, hence TZ.
(cd "$files" && ls | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 "$stage/$zip_name" -@)
mkdir -p "$out"
mv "$stage/$zip_name" "$out/$zip_name"
(cd "$out" && sha256sum "$zip_name" >"$zip_name.sha256")
echo "dist: $out/$zip_name"
cat "$out/$zip_name.sha256"
