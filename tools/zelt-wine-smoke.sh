#!/bin/sh
# A short run of the Windows command-line companion under Wine on files in a
# folder with a Chinese name: `players` (JSON Lines and the --csv export) and
# `diff` must give the native build's bytes and exit codes.
#   tools/zelt-wine-smoke.sh WIN32_BUILD_DIR MAKE_SAMPLE NATIVE_ZELT
set -u
build=$1
make_sample=$2
native=$3
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/wine-env.sh"
work="$root/build/wine/zelt-smoke.$$"
template=${ZELT_WINE_TEMPLATE:-$root/build/e2e/wine-template}
trap 'zelt_session_stop; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP PIPE
folder="$work/选项 文件"
mkdir -p "$folder"
zelt_session_start "$work" "$template" || exit 1

failures=0
check() {
  what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

a="$folder/原 EDIT.bin"
b="$folder/改 EDIT.bin"
"$make_sample" "$a" >/dev/null || exit 1
cp "$a" "$b"
# Player 0's age byte (player table at 73238, age at 16 of the record).
printf '\077' | dd of="$b" bs=1 seek=$((73238 + 16)) conv=notrunc 2>/dev/null

# wine_zelt NAME ARGS...: runs zelt.exe with output to $work/NAME.out, status to $work/NAME.rc.
wine_zelt() {
  name=$1
  shift
  wine "$build/zelt.exe" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.rc"
}
native_zelt() {
  name=$1
  shift
  "$native" "$@" </dev/null >"$work/$name.native" 2>/dev/null
  echo $? >"$work/$name.native.rc"
}
same_run() { cmp -s "$work/$1.out" "$work/$1.native" && [ "$(cat "$work/$1.rc")" = "$2" ] && [ "$(cat "$work/$1.native.rc")" = "$2" ]; }

A=$(zelt_windows_path "$a")
B=$(zelt_windows_path "$b")
wine_zelt players players "$A"
native_zelt players players "$a"
check "players: the native output, exit 0" same_run players 0
check "players: 30000 lines" [ "$(wc -l <"$work/players.out")" -eq 30000 ]

wine_zelt csv players "$A" --csv -o "$(zelt_windows_path "$folder/名单.csv")"
native_zelt csv players "$a" --csv -o "$work/native.csv"
check "players --csv: exit 0" [ "$(cat "$work/csv.rc")" = 0 ]
check "players --csv: the native bytes" cmp -s "$folder/名单.csv" "$work/native.csv"

wine_zelt diff diff "$A" "$B"
native_zelt diff diff "$a" "$b"
check "diff of changed files: the native output, exit 1" same_run diff 1
check "diff names player 0's age" grep -q '"player":0,.*"age"' "$work/diff.out"
wine_zelt same diff "$A" "$A"
native_zelt same diff "$a" "$a"
check "diff of a file with itself: nothing, exit 0" same_run same 0
wine_zelt trouble diff "$A" "$(zelt_windows_path "$folder/无.bin")"
check "diff with a missing file: exit 2" [ "$(cat "$work/trouble.rc")" = 2 ]

[ "$failures" -eq 0 ]
