#!/bin/sh
# Starts the Windows build of the editor under Wine, in a private copy of the
# project's Wine prefix (with the Chinese font replacements).
#
#   tools/run-editor.sh path/to/ZeltEditor2014.exe
#
# With a display ($DISPLAY set) the editor runs there until it is closed.
# Without one, it runs in a private Xvfb display just long enough to take a
# picture of the start-up window, saved as build/run-screenshot.png of the
# repository (or $ZELT_RUN_SCREENSHOT), and is ended again.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 path/to/ZeltEditor2014.exe" >&2
  exit 2
fi
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=${ZELT_RUN_DIR:-$repo/build/run}
template=${ZELT_WINE_TEMPLATE:-$repo/build/e2e/wine-template}
picture=${ZELT_RUN_SCREENSHOT:-$repo/build/run-screenshot.png}

. "$repo/tools/wine-env.sh"
trap zelt_session_stop EXIT
trap 'exit 130' INT TERM HUP PIPE

if [ -n "${DISPLAY:-}" ]; then
  zelt_session_start "$work" "$template"
  echo "running the editor on $DISPLAY; close it to end"
  wine "$exe" </dev/null >"$work/editor.log" 2>&1 || true
  exit 0
fi

zelt_session_start "$work" "$template"
wine "$exe" </dev/null >"$work/editor.log" 2>&1 &

# Wine names the X window after the program.
editor_window_shown() {
  xwininfo -root -tree -display "$DISPLAY" 2>/dev/null | grep -qi 'zelteditor2014'
}
if command -v xwininfo >/dev/null 2>&1; then
  zelt_wait_for 30 editor_window_shown || { echo "the editor's window did not appear" >&2; exit 1; }
  sleep 1  # time for the first paint
else
  sleep 5
fi
mkdir -p "$(dirname "$picture")"
zelt_screenshot "$picture"
echo "no display: the editor ran in a private Xvfb display; its start-up window is in $picture"
