#!/bin/sh
# Runs the Windows build of the unit and scenario tests under Wine, in a
# private prefix, and passes on GoogleTest's result.
#   tools/wine-tests.sh path/to/zelt_tests_win.exe [gtest options]
set -u
exe=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/wine-env.sh"
work="$root/build/wine"
# The same template prefix as the end-to-end runs: made once, copied each run.
template=${ZELT_WINE_TEMPLATE:-$root/build/e2e/wine-template}
trap zelt_session_stop EXIT
trap 'exit 1' INT TERM HUP PIPE
zelt_session_start "$work" "$template" || exit 1
log="$work/unit-tests.$$.log"
# Output to a file: a pipe would be inherited by wineserver and never close.
wine "$exe" "$@" </dev/null >"$log" 2>&1
status=$?
tr -d '\r' <"$log"
rm -f "$log"
exit $status
