#!/bin/sh
# Checks the release zip that tools/dist.sh packed from a Windows build, and
# uses it as a Windows user would: unpacked into a folder with a Chinese name
# in a fresh Wine prefix, the editor started from there (its main window must
# show; a picture of it is taken) and closed, and zelt.exe --help run when
# the zip holds it.
#
#   tools/dist-test.sh ZIP BUILD_DIR [OUT_DIR]
#
# BUILD_DIR is the Windows build the zip was packed from (release-programs.txt
# and the end-to-end driver zelt_e2e.exe). OUT_DIR (default build/dist-test of
# the repository) receives startup.png and the logs. Exits non-zero when any
# check fails.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || [ ! -f "$1" ] || [ ! -f "$2/release-programs.txt" ]; then
  echo "usage: $0 ZIP BUILD_DIR [OUT_DIR]  (make the zip with make dist)" >&2
  exit 2
fi
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
build=$(cd "$2" && pwd)
out=${3:-$repo/build/dist-test}
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(head -n 1 "$repo/VERSION")
# Wine hands the Chinese folder name to Windows programs through the locale.
export LC_ALL=C.UTF-8

failures=0
fail() {
  echo "dist-test: FAILED: $*" >&2
  failures=$((failures + 1))
}
ok() { echo "dist-test: ok: $*"; }
# check DESCRIPTION COMMAND...: runs COMMAND and reports it.
check() {
  description=$1
  shift
  if "$@"; then ok "$description"; else fail "$description"; fi
}

work=$(mktemp -d)
. "$repo/tools/wine-env.sh"
trap 'zelt_session_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP PIPE

# ---- the archive ------------------------------------------------------------

checksum_matches() { (cd "$(dirname "$zip")" && sha256sum --check --status "$(basename "$zip").sha256"); }
check "the checksum beside the zip matches" checksum_matches
check "the zip is named for the version $version" [ "$(basename "$zip")" = "zelt-editor-$version-win32.zip" ]

expected_entries=$({ echo README.txt; while read -r program; do basename "$program"; done <"$build/release-programs.txt"; } | LC_ALL=C sort)
entries=$(zipinfo -1 "$zip")
check "the zip holds, in this order: $(echo $expected_entries)" [ "$entries" = "$expected_entries" ]

# Packing again from the same build must give the same bytes: the entries'
# times, order and permissions and the stripped programs are all fixed. The
# second packing runs at least one tick of the zip's 2-second clock later,
# in another time zone and with another umask, so that a dependence on any
# of them shows.
packs_the_same() {
  sleep 2
  (umask 077 && TZ=Asia/Shanghai "$repo/tools/dist.sh" "$build" "$work/again" >/dev/null) &&
    cmp -s "$zip" "$work/again/$(basename "$zip")"
}
check "packing again gives the same bytes" packs_the_same

unzip -q "$zip" -d "$work/unpacked"

# ---- README.txt -------------------------------------------------------------

readme="$work/unpacked/README.txt"
starts_with_bom() { [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ]; }
check "README.txt starts with the UTF-8 byte-order mark" starts_with_bom
check "README.txt is valid UTF-8" sh -c 'iconv -f UTF-8 -t UTF-8 "$1" >/dev/null' - "$readme"
every_line_crlf() {
  [ "$(wc -l <"$readme")" -gt 0 ] &&
    [ "$(grep -c "$(printf '\r')\$" "$readme")" = "$(wc -l <"$readme")" ] &&
    [ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" = 0d0a ]
}
check "every line of README.txt ends in CR LF" every_line_crlf
check "README.txt names the version $version" grep -q "ZELT Editor 2014  $version" "$readme"

# ---- the programs -----------------------------------------------------------

# A fresh Wine prefix, a copy of the template; its system folder tells which
# DLLs every Windows has.
zelt_session_start "$out" "${ZELT_WINE_TEMPLATE:-$repo/build/e2e/wine-template}" always
system32="$WINEPREFIX/drive_c/windows/system32"

# The u16 words of VS_FIXEDFILEINFO's file version (minor, major, build,
# patch, as stored) after the structure's signature 0xFEEF04BD.
fixed_file_version() {
  signature=$(LC_ALL=C grep -obUaP '\xBD\x04\xEF\xFE' "$1" | head -n 1 | cut -d: -f1)
  [ -n "$signature" ] || return 1
  set -- $(od -An -tu2 -j $((signature + 8)) -N 8 "$1")
  echo "$2.$1.$4.$3"
}
# The text after KEY in the version resource's strings (UTF-16).
version_string() { i686-w64-mingw32-strings -el "$1" | sed -n "/^$2\$/{n;p;q;}"; }
pe_time_stamp() {
  header=$(od -An -tu4 -j 60 -N 4 "$1" | tr -d ' ')
  od -An -tu4 -j $((header + 8)) -N 4 "$1" | tr -d ' '
}
has_no_symbols() { i686-w64-mingw32-nm "$1" 2>&1 | grep -q 'no symbols'; }
has_symbols() { [ "$(i686-w64-mingw32-nm "$1" 2>/dev/null | wc -l)" -gt 0 ]; }
imported_dlls() { i686-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

while read -r built; do
  name=$(basename "$built")
  program="$work/unpacked/$name"
  check "$name: stripped in the zip" has_no_symbols "$program"
  check "$name: keeps its symbols in the build" has_symbols "$built"
  check "$name: no link time in the header, in the zip and in the build" \
    [ "$(pe_time_stamp "$program")/$(pe_time_stamp "$built")" = 0/0 ]
  check "$name: file version $version.0" [ "$(fixed_file_version "$program")" = "$version.0" ]
  for key in FileVersion ProductVersion; do
    check "$name: $key \"$version\"" [ "$(version_string "$program" "$key")" = "$version" ]
  done
  check "$name: OriginalFilename \"$name\"" [ "$(version_string "$program" OriginalFilename)" = "$name" ]
  # Static: every DLL it imports is one of the system's.
  missing=$(imported_dlls "$program" | while read -r dll; do
    [ -f "$system32/$(echo "$dll" | tr 'A-Z' 'a-z')" ] || echo "$dll"
  done)
  check "$name: imports only system DLLs${missing:+; not: $(echo $missing)}" [ -z "$missing" ]
done <"$build/release-programs.txt"

# ---- under Wine, from a folder with a Chinese name ------------------------

# C:\下载\ZELT 编辑器 ("Downloads\ZELT editor") of the fresh prefix.
folder="$WINEPREFIX/drive_c/下载/ZELT 编辑器"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"

# run_check NAME: one check of the end-to-end driver on the unpacked editor,
# started from its folder as a double-click starts it.
rm -f "$out/startup.png"
run_check() {
  (cd "$folder" && timeout 120 wine "$build/zelt_e2e.exe" --editor 'C:\下载\ZELT 编辑器\ZeltEditor2014.exe' \
    --pictures "$out" "$1" </dev/null >"$out/driver.log" 2>"$out/wine-messages.log")
  status=$?
  cat "$out/driver.log"
  [ "$status" = 0 ] && grep -q '^1 passed, 0 failed$' "$out/driver.log"
}
check "the unpacked editor shows its main window (class ClaseVentanaEstiloZELT14)" run_check "start-up: main window"
check "a picture of it: $out/startup.png" [ -s "$out/startup.png" ]
check "the unpacked editor closes by its close box with exit code 0" run_check "close: close box, OK ends"

if [ -f "$folder/zelt.exe" ]; then
  help_runs() {
    (cd "$folder" && timeout 60 wine ./zelt.exe --help </dev/null >"$out/zelt-help.log" 2>&1) &&
      tr -d '\r' <"$out/zelt-help.log" >"$work/zelt-help.txt" && [ -s "$work/zelt-help.txt" ]
  }
  check "zelt.exe --help runs from the unpacked folder" help_runs
  cat "$work/zelt-help.txt" 2>/dev/null || true
  # The commands --help lists (the first word of each line of its
  # subcommands section), each named in README.txt.
  commands=$(sed -n '/^[Ss][Uu][Bb][Cc][Oo][Mm][Mm][Aa][Nn][Dd][Ss]:/,/^$/{/^[[:space:]]/p;}' "$work/zelt-help.txt" |
    awk '{print $1}')
  check "zelt.exe --help lists its commands" [ -n "$commands" ]
  for command in $commands; do
    check "README.txt shows zelt $command" grep -q "^zelt $command " "$readme"
  done
else
  echo "dist-test: the zip holds no zelt.exe (the build has no zelt target)"
fi

if [ "$failures" -gt 0 ]; then
  echo "dist-test: $failures check(s) failed" >&2
  exit 1
fi
echo "dist-test: all checks passed"
