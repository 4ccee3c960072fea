#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The README's pictures, taken from the real Tavolin.exe under Wine at the display scales 100 % (a 1280 x 800
# screen) and 150 % (1920 x 1200, so the same inches), each in a Wine desktop with its taskbar:
#   docs/bar-<percent>.png       the screen above the taskbar: the bar opened by Win+Shift+B, the focus on its
#                                first tile, and the clock panel in the bottom corner on the other side
#   docs/settings-<percent>.png  the settings window, opened by End and Shift+F10 on the Settings charm
#
#   bash tests/e2e/pictures.sh [percent...]   (100 and 150 unless told; build the windows preset first)
#
# The screenshots they come from stay in build/e2e/pictures_<percent>/.
set -euo pipefail

(( $# > 0 )) || set -- 100 150
if (( $# > 1 )); then
  for percent in "$@"; do bash "$0" "$percent"; done
  exit 0
fi

percent="$1"
case "$percent" in
  100) export TAV_XVFB_SCREEN=1280x800x24 ;;
  150) export TAV_XVFB_SCREEN=1920x1200x24 ;;
  *) echo "usage: bash tests/e2e/pictures.sh [100] [150]" >&2; exit 2 ;;
esac
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

DOCS="$TAV_ROOT/docs"
DESKTOP_COLOUR="0 84 153"   # a Windows blue behind the bar, so that its edge shows
dpi=$(( 96 * percent / 100 ))
read -r W H <<<"$(tr 'x' ' ' <<<"${TAV_XVFB_SCREEN%x*}")"
# px <twips>: pixels at this scale, rounded as the program rounds them.
px() { awk -v t="$1" -v d="$dpi" 'BEGIN { printf "%d\n", t * d / 1440 + 0.5 }'; }
SETTINGS_LEFT="$(px $(( W * 1440 / dpi - 5175 )))"   # the window is 5175 twips wide, on the right edge

e2e_begin "pictures_$percent"
e2e_use_one_desktop
{ "$WINE" reg add 'HKCU\Control Panel\Colors' /v Background /d "$DESKTOP_COLOUR" /f &&
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f; } >/dev/null 2>&1 ||
  e2e_fail "could not set the desktop's colour and scale"
"$WINESERVER" -w

keys() { (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/send_keys.exe" "$@") 2>>"$E2E_OUT/keys.log"; }
# shows <name> <colour> <x,y>: a new screenshot <name> shows that colour there.
shows() { [[ "$(e2e_shot_pixel "$1" "$3")" == "$2" ]]; }
# settled <name>: two screenshots half a second apart are the same (every animation has ended); the later one
# is $E2E_OUT/<name>.png.
settled() {
  local before
  before="$(e2e_shot "$1_before")" && sleep 0.5 && e2e_same_picture "$before" "$(e2e_shot "$1")"
}
# keep <png> <name> [crop geometry]: the picture as docs/<name>-<percent>.png, without the dates ImageMagick
# would write into it.
keep() {
  convert "$1" ${3:+-crop "$3" +repage} -strip -define png:exclude-chunks=date,time "$DOCS/$2-$percent.png"
  tav_log "Written docs/$2-$percent.png"
}

# work_area_h <png>: the height of the screen above Wine's taskbar, which lists every window of the program
# (Windows' taskbar does not): the rows down the middle column to the last one in the desktop's colour.
work_area_h() {
  convert "$1" -crop "1x$H+$(( W / 2 ))+0" +repage -depth 8 txt:- |
    awk -v c="(${DESKTOP_COLOUR// /,})" 'NR > 1 && $2 == c { split($1, p, ","); last = p[2] + 0 } END { print last + 1 }'
}

# Wine's Webdings lacks the default folder glyph and would draw boxes: the tiles take glyphs of a free icon
# font instead, chosen as a user would in the settings window (user, document, picture, sound, film: U+F2BD,
# U+F15C, U+F1C5, U+F1C7 and U+F1C8 in UTF-8).
AWESOME=/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf
[[ -f "$AWESOME" ]] || e2e_fail "$AWESOME not found: run scripts/deps"
cp -f "$AWESOME" "$WINEPREFIX/drive_c/windows/Fonts/"
mkdir -p "$E2E_APPDIR"
e2e_write_settings "$E2E_APPDIR/Tavolin3.txt.body" IconFontIndex=4 IconFontName=FontAwesome \
  TileGlyph0=$'\xef\x8a\xbd' TileGlyph1=$'\xef\x85\x9c' TileGlyph2=$'\xef\x87\x85' TileGlyph3=$'\xef\x87\x87' TileGlyph4=$'\xef\x87\x88'
# Those glyphs lie outside the ANSI code page: the file is UTF-8 with a byte-order mark.
{ printf '\xef\xbb\xbf'; cat "$E2E_APPDIR/Tavolin3.txt.body"; } >"$E2E_APPDIR/Tavolin3.txt"
rm -f "$E2E_APPDIR/Tavolin3.txt.body"

e2e_mouse_move $(( W / 2 )) $(( H / 2 ))
e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"

keys win+shift+b || e2e_fail "send_keys could not press Win+Shift+B"
e2e_wait_for 10 shows probe_bar "$E2E_BAR_BACK" "$(( W - 2 )),$(( H / 2 ))" || e2e_fail "Win+Shift+B did not open the bar"
e2e_wait_for 10 settled bar || e2e_fail "the open bar did not come to rest"
keep "$E2E_OUT/bar.png" bar "${W}x$(work_area_h "$E2E_OUT/bar.png")+0+0"

keys end shift+f10
# The pointer on the window's background, where the description line is empty.
e2e_mouse_move $(( W - 10 )) $(( H / 2 ))
e2e_wait_for 10 shows probe_settings "$E2E_SETTINGS_BLUE" "$(( W - 10 )),$(( H / 2 ))" ||
  e2e_fail "Shift+F10 on the Settings charm did not open the settings window"
e2e_wait_for 10 settled settings || e2e_fail "the settings window did not come to rest"
keep "$E2E_OUT/settings.png" settings "$(( W - SETTINGS_LEFT ))x$H+$SETTINGS_LEFT+0"
e2e_pass
