#!/bin/sh
# Runs the end-to-end checks of the Windows build: the driver zelt_e2e.exe
# starts the real ZeltEditor2014.exe under Wine, in a private Xvfb display
# and a private copy of the Wine prefix, and drives it like a user.
#
#   tools/e2e.sh BUILD_DIR [OUT_DIR] [FILTER]
#
# BUILD_DIR is the Windows build (holding ZeltEditor2014.exe, zelt_e2e.exe
# and zelt_e2e_probe.dll). OUT_DIR (default build/e2e of the repository)
# receives driver.log, the pictures (startup.png, ...) and, unless
# ZELT_WINE_TEMPLATE names another place, the template Wine prefix (made on
# first use, about 20 s). FILTER runs only the checks whose names contain
# it. Exits non-zero when a check fails or the driver cannot run.
#
# The checks that open a file use $ZELT_E2E_SAMPLE, or else OUT_DIR/sample.bin
# made by the native make_sample tool ($ZELT_MAKE_SAMPLE, default
# build/native/make_sample of the repository); with neither they fail.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 BUILD_DIR [OUT_DIR] [FILTER]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
out=${2:-$repo/build/e2e}
filter=${3:-}
mkdir -p "$out"
out=$(cd "$out" && pwd)

for program in ZeltEditor2014.exe zelt_e2e.exe zelt_e2e_probe.dll; do
  if [ ! -f "$build/$program" ]; then
    echo "e2e: $build/$program is missing; build the Windows target first" >&2
    exit 2
  fi
done

sample=${ZELT_E2E_SAMPLE:-}
make_sample=${ZELT_MAKE_SAMPLE:-$repo/build/native/make_sample}
if [ -z "$sample" ] && [ -x "$make_sample" ]; then
  sample="$out/sample.bin"
  # The tool writes the same file every time; make it again when the tool changed.
  if [ ! -f "$sample" ] || [ "$make_sample" -nt "$sample" ]; then
    "$make_sample" "$sample" >/dev/null
  fi
fi

. "$repo/tools/wine-env.sh"
trap zelt_session_stop EXIT
trap 'exit 130' INT TERM HUP PIPE

started=$(date +%s)
zelt_session_start "$out" "${ZELT_WINE_TEMPLATE:-$out/wine-template}" always
log="$out/driver.log"
rm -f "$log" "$out"/*.png
set +e
# Wine's own notices (the editor inherits them) go to a file of their own,
# so that the driver's log holds only its results. Every wait of the driver
# has its own deadline; the overall one only guards against Wine itself
# hanging.
timeout 900 wine "$build/zelt_e2e.exe" --editor "$(zelt_windows_path "$build/ZeltEditor2014.exe")" \
  --pictures "$out" ${sample:+--sample "$sample"} ${filter:+"$filter"} </dev/null >"$log" 2>"$out/wine-messages.log"
status=$?
set -e
cat "$log"
echo "e2e: $(($(date +%s) - started)) s; log $log; pictures: $(ls "$out"/*.png 2>/dev/null | tr '\n' ' ')"

summary=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1 || true)
if [ -z "$summary" ]; then
  echo "e2e: the driver did not finish (exit status $status)" >&2
  exit 1
fi
case "$summary" in
  *" 0 failed") [ "$status" = 0 ] || { echo "e2e: driver exit status $status" >&2; exit 1; } ;;
  *) exit 1 ;;
esac
