#!/bin/sh
# The benchmark under Wine: bench_wine.exe times the real ZeltEditor2014.exe
# beside the floor program zelt_floor.exe, both opening FILE, in a private
# Xvfb display and a private copy of the Wine prefix.
#
#   tools/wine-bench.sh BUILD_DIR FILE [RUNS]
#
# BUILD_DIR is the Windows build; FILE an option file (make bench gives the
# worst case that tools/make_worst_case writes). RUNS (default 7) runs of
# each program, taking turns. The report goes to the output and to
# build/wine-bench/bench.log of the repository. ZELT_BENCH_EDITOR names
# another ZeltEditor2014.exe to time instead of the build's (an older one,
# to compare).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || [ ! -d "$1" ] || [ ! -f "$2" ]; then
  echo "usage: $0 BUILD_DIR FILE [RUNS]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
editor=${ZELT_BENCH_EDITOR:-$build/ZeltEditor2014.exe}
file=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
runs=${3:-7}
out=$repo/build/wine-bench
for program in "$editor" "$build/zelt_floor.exe" "$build/bench_wine.exe"; do
  if [ ! -f "$program" ]; then
    echo "wine-bench: $program is missing; build the Windows target first" >&2
    exit 2
  fi
done

. "$repo/tools/wine-env.sh"
trap zelt_session_stop EXIT
trap 'exit 130' INT TERM HUP PIPE

zelt_session_start "$out" "${ZELT_WINE_TEMPLATE:-$repo/build/e2e/wine-template}" always
log="$out/bench.log"
set +e
# Output to a file: a pipe would be inherited by wineserver and never close.
timeout 1200 wine "$build/bench_wine.exe" --editor "$(zelt_windows_path "$editor")" \
  --floor "$(zelt_windows_path "$build/zelt_floor.exe")" --file "$file" --runs "$runs" \
  </dev/null >"$log" 2>"$out/wine-messages.log"
status=$?
set -e
echo "under Wine ($(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg) at the end):"
cat "$log"
exit $status
