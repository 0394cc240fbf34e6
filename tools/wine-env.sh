# Wine and Xvfb for running the Windows build on Linux; sourced by
# tools/e2e.sh and tools/run-editor.sh (POSIX sh).
#
# A session owns three things and ends only those: its own copy of a Wine
# prefix, the wineserver of that prefix, and (when it started one) its own
# Xvfb display. The template prefix is made once and copied for each session,
# which takes under a second instead of a fresh wineboot's ten or more.
#
#   zelt_session_start WORKDIR [TEMPLATE [need_display]]   sets WINEPREFIX, DISPLAY
#   zelt_session_stop                 ends what the session started
#   zelt_screenshot FILE.png          the whole display as PNG
#   zelt_windows_path PATH            Z:\ form of a Linux path

export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko download prompts.
export WINEDLLOVERRIDES="mscoree,mshtml="

ZELT_XVFB_PID=""
ZELT_SESSION_PREFIX=""

# Wine draws the buttons of the title bars it paints with the Marlett symbol
# font; without it they show as the letters "0 1 r". Debian ships Marlett only
# in fonts-wine, whose Tahoma would switch off the Chinese replacement below,
# so tools/install-deps.sh keeps Marlett alone here and every prefix made
# below gets a copy.
ZELT_MARLETT=/usr/local/share/zelt-editor/marlett.ttf

zelt_log() { printf '%s\n' "$*" >&2; }

# zelt_wait_for SECONDS COMMAND...: polls COMMAND every 50 ms until it
# succeeds; fails after about SECONDS.
zelt_wait_for() {
  zelt_polls_left=$(($1 * 20))
  shift
  while ! "$@"; do
    [ "$zelt_polls_left" -le 0 ] && return 1
    zelt_polls_left=$((zelt_polls_left - 1))
    sleep 0.05
  done
}

zelt_windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# The font that stands in for the system's GUI fonts. The editor was laid
# out for the Chinese system font, whose lines are 12 pixels apart; AR PL
# UMing (a Ming face, like that font) keeps that spacing, so the labels of
# the player panel stay level with their fields. WenQuanYi Micro Hei also
# has every character, with 13-pixel lines.
zelt_gui_font() {
  if fc-list 2>/dev/null | grep -q 'AR PL UMing CN'; then
    echo "AR PL UMing CN"
  else
    echo "WenQuanYi Micro Hei"
  fi
}

# Chinese texts need a font that has the characters; without these
# replacements every CJK character is drawn as a box. The search dialog asks
# for Microsoft YaHei, a sans face. "Managed"="N": with no window manager,
# Wine would otherwise wait 2 s for one whenever a window closes; Wine then
# draws the title bars itself.
zelt_fonts_reg() {
  cat <<EOF
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Tahoma"="$1"
"MS Shell Dlg"="$1"
"MS Shell Dlg 2"="$1"
"Microsoft Sans Serif"="$1"
"MS Sans Serif"="$1"
"System"="$1"
"SimSun"="$1"
"Microsoft YaHei"="WenQuanYi Micro Hei"
"微软雅黑"="WenQuanYi Micro Hei"

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"
EOF
}

# What a template holds: the GUI font it was made for, and Marlett when it
# has it.
zelt_template_stamp() {
  if [ -f "$ZELT_MARLETT" ]; then
    echo "$(zelt_gui_font); marlett"
  else
    zelt_gui_font
  fi
}

# Makes the template prefix DIR once; concurrent sessions wait for the first.
zelt_template() {
  zelt_template_dir=$1
  zelt_font=$(zelt_gui_font)
  zelt_stamp=$(zelt_template_stamp)
  # A template made with another font, or before Marlett was there, is made again.
  [ "$(cat "$zelt_template_dir/.ready" 2>/dev/null)" = "$zelt_stamp" ] && return 0
  mkdir -p "$(dirname "$zelt_template_dir")"
  (
    flock 9
    [ "$(cat "$zelt_template_dir/.ready" 2>/dev/null)" = "$zelt_stamp" ] && exit 0
    zelt_log "making the Wine prefix template $zelt_template_dir (once)"
    rm -rf "$zelt_template_dir"
    export WINEPREFIX="$zelt_template_dir"
    wineboot -i </dev/null >/dev/null 2>&1
    # regedit reads UTF-16 with a byte-order mark.
    zelt_fonts_reg "$zelt_font" | iconv -f UTF-8 -t UTF-16 >"$zelt_template_dir/fonts.reg"
    wine regedit /S "$(zelt_windows_path "$zelt_template_dir/fonts.reg")" </dev/null >/dev/null 2>&1
    wineserver -w
    grep -q "$zelt_font" "$zelt_template_dir/user.reg" || { zelt_log "font replacement not stored"; exit 1; }
    # Wine reads the fonts of windows/Fonts when a session starts.
    if [ -f "$ZELT_MARLETT" ]; then
      cp "$ZELT_MARLETT" "$zelt_template_dir/drive_c/windows/Fonts/marlett.ttf"
    else
      zelt_log "no $ZELT_MARLETT (tools/install-deps.sh puts it there): title bar buttons show as letters"
    fi
    echo "$zelt_stamp" >"$zelt_template_dir/.ready"
  ) 9>"$zelt_template_dir.lock"
}

zelt_display_file_ready() { [ -s "$1" ]; }

# Starts a private Xvfb; -displayfd lets the server take the first free
# display itself, so parallel sessions cannot pick the same number.
zelt_xvfb_start() {
  zelt_display_file="$1/display"
  rm -f "$zelt_display_file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$zelt_display_file" </dev/null >/dev/null 2>&1 &
  ZELT_XVFB_PID=$!
  if ! zelt_wait_for 10 zelt_display_file_ready "$zelt_display_file"; then
    zelt_log "Xvfb did not start"
    return 1
  fi
  DISPLAY=":$(head -n 1 "$zelt_display_file")"
  export DISPLAY
}

# WORKDIR receives this session's prefix (and the display number); TEMPLATE
# (default WORKDIR/wine-template) is the template prefix, made there on
# first use and shared by every session that names it. need_display: "yes"
# (default) starts Xvfb when DISPLAY is unset, "always" starts one in any
# case.
zelt_session_start() {
  zelt_work=$1
  zelt_template_path=${2:-$zelt_work/wine-template}
  zelt_need_display=${3:-yes}
  mkdir -p "$zelt_work"
  if [ "$zelt_need_display" = always ] || [ -z "${DISPLAY:-}" ]; then
    zelt_xvfb_start "$zelt_work" || return 1
  fi
  zelt_template "$zelt_template_path" || return 1
  ZELT_SESSION_PREFIX="$zelt_work/prefix.$$"
  rm -rf "$ZELT_SESSION_PREFIX"
  cp -a "$zelt_template_path" "$ZELT_SESSION_PREFIX"
  export WINEPREFIX="$ZELT_SESSION_PREFIX"
  # The first Wine process's pipes are inherited by wineserver and its
  # helper services and never close: start them with nothing attached.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}

zelt_session_stop() {
  if [ -n "$ZELT_SESSION_PREFIX" ]; then
    WINEPREFIX="$ZELT_SESSION_PREFIX" wineserver -k </dev/null >/dev/null 2>&1 || true
    WINEPREFIX="$ZELT_SESSION_PREFIX" wineserver -w </dev/null >/dev/null 2>&1 || true
    rm -rf "$ZELT_SESSION_PREFIX"
    ZELT_SESSION_PREFIX=""
  fi
  if [ -n "$ZELT_XVFB_PID" ]; then
    kill "$ZELT_XVFB_PID" 2>/dev/null || true
    wait "$ZELT_XVFB_PID" 2>/dev/null || true
    ZELT_XVFB_PID=""
  fi
}

zelt_screenshot() {
  xwd -root -silent -display "$DISPLAY" | convert xwd:- "png:$1"
}
