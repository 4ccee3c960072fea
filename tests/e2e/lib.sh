# shellcheck shell=bash
# Helpers with optional arguments are called without them here and there.
# shellcheck disable=SC2119,SC2120
# End-to-end test helpers: Tavolin.exe under Wine on a private Xvfb screen. Source this from a test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin bar_opens
#   e2e_start_app
#   e2e_wait_for 20 e2e_tray_icon_pos >/dev/null || e2e_fail "no tray icon"
#   ...
#   e2e_pass
#
# Each test gets a fresh HOME and Wine prefix under build/e2e/tmp/<name> (copied from a prefix made once) and
# its own X display (set E2E_TWO_MONITORS=1 before e2e_begin for two monitors, tav_start_xorg_two_monitors); screenshots and the program's output stay in build/e2e/<name>. Set E2E_KEEP=1 to keep
# the temporary prefix after the test, E2E_BUILD to test a Tavolin.exe from another folder than build/windows.

# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

E2E_ROOT="$TAV_ROOT/build/e2e"
E2E_BUILD="${E2E_BUILD:-$TAV_ROOT/build/windows}"
export TAV_DESKTOP_KEEPER="$E2E_BUILD/desktop_keeper.exe"  # tav_wine_in_desktop's, of the same build
E2E_TEMPLATE="$E2E_ROOT/template-prefix"
E2E_TEMPLATE_HOME="$E2E_ROOT/template-home"
E2E_NAME=""
E2E_APP_PID=""
E2E_APP_DESKTOP=""
E2E_DONE=""
E2E_WIN_USER="$(id -un)"  # Wine's Windows user is the Linux user

# The prefix every test starts from; made once, under a lock so that tests running side by side wait for it.
_e2e_template() {
  mkdir -p "$E2E_ROOT" "$E2E_TEMPLATE_HOME"
  (
    flock 9
    export HOME="$E2E_TEMPLATE_HOME"
    tav_wine_env "$E2E_TEMPLATE"
    tav_make_prefix
  ) 9>"$E2E_ROOT/template.lock"
}

e2e_begin() {
  E2E_NAME="${1:?e2e_begin needs a test name}"
  export E2E_OUT="$E2E_ROOT/$E2E_NAME"
  E2E_TMP="$E2E_ROOT/tmp/$E2E_NAME"
  E2E_FAILED=""
  E2E_LAST_LINE=0
  trap 'E2E_LAST_LINE=$LINENO' DEBUG
  trap _e2e_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  rm -rf "$E2E_OUT" "$E2E_TMP"
  mkdir -p "$E2E_OUT" "$E2E_TMP/home"
  _e2e_template || e2e_fail "could not create the Wine prefix $E2E_TEMPLATE"

  export HOME="$E2E_TMP/home"
  tav_wine_env "$E2E_TMP/prefix" || e2e_fail "Wine is not installed"
  cp -a --reflink=auto "$E2E_TEMPLATE" "$WINEPREFIX"
  tav_link_user_folders "$HOME"
  tav_copy_fonts

  if [[ -n "${E2E_TWO_MONITORS:-}" ]]; then
    tav_start_xorg_two_monitors "$E2E_TMP/xorg" || e2e_fail "could not start Xorg with two monitors"
  else
    tav_start_xvfb || e2e_fail "could not start Xvfb"
  fi
  export DISPLAY="$TAV_XVFB_DISPLAY"

  export E2E_C="$WINEPREFIX/drive_c"
  export E2E_APPDIR="$E2E_C/Tavolin"
  export E2E_SETTINGS="$E2E_APPDIR/Tavolin3.txt"
  tav_install_app "$E2E_BUILD" "$E2E_APPDIR" || e2e_fail "Tavolin.exe is not built"
  tav_log "e2e $E2E_NAME: display $DISPLAY, prefix $WINEPREFIX"
}

# Starts Tavolin.exe (with any arguments given) from its own folder; output goes to $E2E_OUT/app.log.
e2e_start_app() {
  (cd "$E2E_APPDIR" && exec "$WINE" "$E2E_APPDIR/Tavolin.exe" "$@") >>"$E2E_OUT/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_APP_DESKTOP=""
}

# _e2e_reg_add <key> <reg add arguments...>: sets a value of the prefix's registry; tried again for a while,
# since the first one in a fresh prefix has been seen to fail while its Wine session comes up.
_e2e_reg_add() { e2e_wait_for 30 "$WINE" reg add "$@" /f >/dev/null; }

# The same inside a Wine desktop window as large as the screen, for tests that press outside the program's
# own windows: on the bare screen such a press never reaches Wine. The desktop is painted black like the bare
# screen. E2E_APP_PID is then the desktop's, which ends about a second after the last program in it.
e2e_start_app_in_desktop() {
  local size
  size="$(tav_screen_size)" || e2e_fail "could not read the screen size"
  _e2e_reg_add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' || e2e_fail "could not set the desktop colour"
  (cd "$E2E_APPDIR" && tav_wine_in_desktop "$size" "$E2E_APPDIR/Tavolin.exe" "$@") >>"$E2E_OUT/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_APP_DESKTOP=1
}

# Every program of the prefix, also one a test runs beside Tavolin.exe, in one desktop window as large as
# the screen (the prefix's setting; compare e2e_start_app_in_desktop, which holds for one run). Call it
# before the first program starts; the desktop is painted black like the bare screen.
e2e_use_one_desktop() {
  local size
  size="$(tav_screen_size)" || e2e_fail "could not read the screen size"
  if ! { _e2e_reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default &&
         _e2e_reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" &&
         _e2e_reg_add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0'; }; then
    e2e_fail "could not set up the desktop window"
  fi
  "$WINESERVER" -w
}

# Ends the program and this prefix's Wine server, so that the next start begins a new Wine session: a killed
# program's notification icon stays in Wine's notification area until then.
e2e_restart_wine() {
  e2e_stop_app
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

# Puts settings_saver.exe (tests/e2e/tools) beside Tavolin.exe and keeps its two complete settings files as
# $E2E_OUT/a.txt (a right bar) and $E2E_OUT/b.txt (a left bar); the program folder then holds b.
e2e_saver_files() {
  local f
  cp -f "$E2E_BUILD/settings_saver.exe" "$E2E_APPDIR/" || e2e_fail "settings_saver.exe is not built"
  for f in a b; do
    (cd "$E2E_APPDIR" && "$WINE" settings_saver.exe "$f") || e2e_fail "settings_saver.exe could not write the file $f"
    cp "$E2E_APPDIR/Tavolin3.txt" "$E2E_OUT/$f.txt"
  done
}

# The Linux processes of Tavolin.exe in this test's prefix, whoever started them, one a line: those whose first
# argument is the exe (Wine gives its Unix path, or the Windows one to a process the program started), not a
# desktop's explorer.exe, which names the exe among its later arguments.
e2e_app_pids() {
  local pid argv0
  for pid in $(pgrep -f 'Tavolin\.exe'); do
    IFS= read -r -d '' argv0 <"/proc/$pid/cmdline" 2>/dev/null || continue
    [[ "${argv0,,}" == *tavolin.exe ]] || continue
    # A process of another prefix must not end the loop with a failure, which pipefail would pass on.
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; fi
  done | sort
}

e2e_app_running() { [[ -n "$E2E_APP_PID" ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; }

# Ends the program at once, as a crash or a killed process would. A desktop ends with everything in it, so
# the prefix's Wine processes all go.
e2e_stop_app() {
  if e2e_app_running; then
    if [[ -n "$E2E_APP_DESKTOP" ]]; then "$WINESERVER" -k 2>/dev/null || true; fi
    kill "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
  fi
  E2E_APP_PID=""
}

# --- Waiting ------------------------------------------------------------------------------------------------
# Every wait is for a condition, with a bound that only a failure reaches: a loaded machine with two cores
# takes several times as long as an idle one, so the bounds leave room for that.

# The clock in nanoseconds when the given number of seconds (a fraction too) has passed.
_e2e_deadline() { echo $(( $(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }') * 1000000 )); }

# e2e_wait_for <timeout_s> <command...>: runs the command every 0.2 s until it succeeds (returns 0) or the time
# is up (returns 1). The command's output is passed on from the successful run only.
e2e_wait_for() {
  local deadline out
  deadline="$(_e2e_deadline "$1")"
  shift
  while :; do
    if out="$("$@" 2>/dev/null)"; then
      [[ -n "$out" ]] && printf '%s\n' "$out"
      return 0
    fi
    (( $(date +%s%N) < deadline )) || return 1
    sleep 0.2
  done
}

# e2e_stays <seconds> <command...>: a state that must last, such as an open bar that nothing may close:
# succeeds when the command succeeds every 0.2 s from now until the time is up, fails at its first failure.
e2e_stays() {
  local deadline
  deadline="$(_e2e_deadline "$1")"
  shift
  while :; do
    "$@" >/dev/null 2>&1 || return 1
    (( $(date +%s%N) < deadline )) || return 0
    sleep 0.2
  done
}

_e2e_app_gone() { ! e2e_app_running; }

# e2e_wait_gone [timeout_s]: waits for the program to end (20 s unless told).
e2e_wait_gone() { e2e_wait_for "${1:-20}" _e2e_app_gone; }

# e2e_wait_started [timeout_s]: waits for the program to be up (60 s unless told): the bar has loaded, which
# shows the notification icon, and the start-up screen is off the screen.
e2e_wait_started() { e2e_wait_for "${1:-60}" _e2e_started; }
_e2e_started() { e2e_tray_icon_pos >/dev/null && ! e2e_startup_screen_shown probe_started; }

# --- Screenshots and windows --------------------------------------------------------------------------------

# e2e_shot <name>: the whole screen as $E2E_OUT/<name>.png; prints the path.
e2e_shot() {
  local png="$E2E_OUT/${1:?e2e_shot needs a name}.png"
  import -silent -window root "$png" && printf '%s\n' "$png"
}

# e2e_pixel <png> <x,y>...: prints each point's colour as r,g,b (0-255), one a line.
e2e_pixel() {
  local png="$1" xy p format=""
  shift
  for xy in "$@"; do
    p="p{$xy}"
    format+="%[fx:int(255*$p.r+0.5)],%[fx:int(255*$p.g+0.5)],%[fx:int(255*$p.b+0.5)]\n"
  done
  convert "$png" -alpha off -format "$format" info:
}

# e2e_shot_pixel <name> <x,y>...: a new screenshot's pixels as e2e_pixel prints them.
e2e_shot_pixel() {
  local png
  png="$(e2e_shot "$1")" || return
  shift
  e2e_pixel "$png" "$@"
}

# e2e_shot_shows <name> <colour> <x,y>...: a new screenshot shows the colour at every point.
e2e_shot_shows() {
  local name="$1" colour="$2" seen
  shift 2
  seen="$(e2e_shot_pixel "$name" "$@" | sort -u)" && [[ "$seen" == "$colour" ]]
}

# e2e_crop <png> <x> <y> <w> <h> <out png>: that part of a screenshot as a picture of its own.
e2e_crop() { convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off "$6"; }

# e2e_same_picture <png> <png>: the two pictures are the same, pixel for pixel.
e2e_same_picture() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" == "0" ]]; }

# e2e_window_named <regex>: prints the first visible X window whose title matches; fails when none does.
e2e_window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
e2e_no_window_named() { ! e2e_window_named "$1" >/dev/null; }

# e2e_message_text [title]: the texts of the message box with that title ("Tavolin" unless told) that a
# program in this desktop shows, read by tiles_helper.exe (tests/e2e/tools) run beside it (e2e_use_one_desktop);
# fails while there is none.
e2e_message_text() {
  (cd "$E2E_APPDIR" && "$WINE" "$E2E_BUILD/tiles_helper.exe" dialog "${1:-Tavolin}") 2>>"$E2E_OUT/helper.log" |
    tr -d '\r' | grep .
}

# --- Where the program's windows stand ----------------------------------------------------------------------
# The screen tav_start_xvfb makes, in pixels. The program lays its windows out in twips; E2E_TWIPS_PER_PX is
# the scale (15 at the screen's 96 dpi) and e2e_px the conversion, rounding down as the program does: every
# place below and in the tests converts through them.
E2E_SCREEN_W=1280 E2E_SCREEN_H=800
E2E_TWIPS_PER_PX=15
E2E_SCREEN_H_TWIPS=$(( E2E_SCREEN_H * E2E_TWIPS_PER_PX ))
e2e_px() { echo $(( $1 / E2E_TWIPS_PER_PX )); }
# e2e_y <twips>: the screen row that many twips below the top of the bar's or the settings window, whose tops
# stand one pixel above the screen (-15 twips).
e2e_y() { echo $(( $(e2e_px "$1") - 1 )); }

# The start-up screen: 521 x 297 pixels in the middle of the screen, its back colour 17,17,17.
E2E_STARTUP_X=$(( (E2E_SCREEN_W - 521) / 2 )) E2E_STARTUP_Y=$(( (E2E_SCREEN_H - 297) / 2 ))
E2E_STARTUP_BACK=17,17,17
# e2e_startup_screen_shown [shot name]: a new screenshot shows the screen's back colour at a point of its own.
e2e_startup_screen_shown() {
  e2e_shot_shows "${1:-probe_startup}" "$E2E_STARTUP_BACK" "$(( E2E_STARTUP_X + 20 )),$(( E2E_STARTUP_Y + 150 ))"
}

# The bar on its edge: "right" (the default of every function taking a side) or "left". Open, it is the 106
# pixel columns along the edge in its background colour. The points below are pixels of the screen as the
# program draws it at E2E_TWIPS_PER_PX.
E2E_BAR_BACK=17,17,17
E2E_BAR_BACKGROUND_Y=60   # a row of the bar's background above both of its pages
# e2e_edge_x [side]: the pixel column of the screen's edge.
e2e_edge_x() { if [[ "${1:-right}" == left ]]; then echo 0; else echo $(( E2E_SCREEN_W - 1 )); fi; }
# e2e_bar_x [side]: the middle of the open bar's column.
e2e_bar_x() { if [[ "${1:-right}" == left ]]; then echo 53; else echo $(( E2E_SCREEN_W - 53 )); fi; }
# Two points of the open bar's background on that side, above both of its pages.
_e2e_bar_points() {
  if [[ "${1:-right}" == left ]]; then echo "53,$E2E_BAR_BACKGROUND_Y 29,100"
  else echo "$(( E2E_SCREEN_W - 53 )),$E2E_BAR_BACKGROUND_Y $(( E2E_SCREEN_W - 30 )),100"; fi
}
# e2e_bar_open [side] and e2e_bar_closed [side]: a new screenshot shows the bar's background at both points
# of that side, or the bare screen's black there.
# shellcheck disable=SC2046  # the points are words
e2e_bar_open() { e2e_shot_shows probe_bar "$E2E_BAR_BACK" $(_e2e_bar_points "${1:-right}"); }
# shellcheck disable=SC2046
e2e_bar_closed() { e2e_shot_shows probe_bar 0,0,0 $(_e2e_bar_points "${1:-right}"); }
# e2e_bar_side [shot name]: takes a screenshot and prints where the bar stands: right or left when it is open
# on that side and the other side is bare, closed when both sides are bare, and other otherwise.
e2e_bar_side() {
  local png right left
  png="$(e2e_shot "${1:-probe_bar}")" || return
  # shellcheck disable=SC2046
  right="$(e2e_pixel "$png" $(_e2e_bar_points right) | sort -u)" || return
  # shellcheck disable=SC2046
  left="$(e2e_pixel "$png" $(_e2e_bar_points left) | sort -u)" || return
  case "$right/$left" in
    "$E2E_BAR_BACK/0,0,0") echo right ;;
    "0,0,0/$E2E_BAR_BACK") echo left ;;
    "0,0,0/0,0,0") echo closed ;;
    *) echo other ;;
  esac
}
# e2e_start_and_open <label> <side> [start command]: starts the program on the bare screen with the pointer
# away from the bar (e2e_start_app unless told), waits for it with the bar closed and opens the bar with a click
# on the first icon of Wine's notification area, which must open it on that side. The screenshots and the
# failures are named for the label.
e2e_start_and_open() {
  local label="$1" side="$2" start="${3:-e2e_start_app}" shot="${1//[^A-Za-z0-9_-]/_}"
  e2e_mouse_move 640 400
  "$start"
  e2e_wait_started || e2e_fail "$label: the program did not come up"
  e2e_wait_for 10 _e2e_bar_side_is closed "$shot" || e2e_fail "$label: the bar is not closed after the start"
  e2e_click 13 32   # the first cell of the notification area at 3,22, 20 pixels square
  e2e_wait_for 10 _e2e_bar_side_is "$side" "$shot" || e2e_fail "$label: the bar did not open on the $side"
}
_e2e_bar_side_is() { [[ "$(e2e_bar_side "$2")" == "$1" ]]; }

# e2e_charms_in_place [side]: the open bar shows its charms page, slid in all the way. The bar's background
# shows at once; its pages slide in from the edge. The test is the white of the Devices icon's side away from
# the edge, the page's white furthest from it, which no white crosses on the way in: column 76 from the right
# edge (a right bar) or 75 from the left (a left bar), row 500.
e2e_charms_in_place() {
  local side="${1:-right}" png x
  if [[ "$side" == left ]]; then x=75; else x=$(( E2E_SCREEN_W - 76 )); fi
  png="$(e2e_shot probe_charms)" || return
  # shellcheck disable=SC2046
  [[ "$(e2e_pixel "$png" $(_e2e_bar_points "$side") | sort -u)" == "$E2E_BAR_BACK" &&
     "$(e2e_pixel "$png" "$x,500")" == 255,255,255 ]]
}

# e2e_tiles_in_place <count> <tile>...: the open right bar shows its tiles page of that many 100-pixel tiles,
# in the middle of its height, slid in all the way at the tiles named by their index: the left side of each
# one's glyph (Wine draws the glyph Ì as a box) is the page's white furthest from the edge, which no white
# crosses on the way in.
e2e_tiles_in_place() {
  local top=$(( 412 - 50 * $1 )) points=() tile
  shift
  for tile in "$@"; do points+=("$(( E2E_SCREEN_W - 66 )),$(( top + 100 * tile + 33 ))"); done
  e2e_shot_shows probe_tiles 255,255,255 "${points[@]}"
}

# The settings window stands on the bar's edge, 345 pixels wide, with its top one pixel above the screen; its
# background is the settings colour, by default 27,88,184.
E2E_SETTINGS_W=345
E2E_SETTINGS_BLUE=27,88,184
e2e_settings_left() { if [[ "${1:-right}" == left ]]; then echo 0; else echo $(( E2E_SCREEN_W - E2E_SETTINGS_W )); fi; }
# e2e_settings_x <twips> [side]: the screen column that many twips right of the settings window's left edge.
e2e_settings_x() { echo $(( $(e2e_settings_left "${2:-}") + $(e2e_px "$1") )); }
# The option grid: labels 375 twips high in a frame at (120, screen height - 3615) twips of the window.
# e2e_option_x <label left> <label width> [side] and e2e_option_y <label top>: the middle of a label.
e2e_option_x() { e2e_settings_x $(( 120 + $1 + $2 / 2 )) "${3:-}"; }
e2e_option_y() { e2e_y $(( E2E_SCREEN_H_TWIPS - 3615 + $1 + 187 )); }
# e2e_settings_shown [side] [colour]: a new screenshot shows the settings colour (the default unless told) on
# the window's own background, 10 pixels in from its left; e2e_settings_gone: it does not.
e2e_settings_shown() {
  e2e_shot_shows probe_settings "${2:-$E2E_SETTINGS_BLUE}" "$(( $(e2e_settings_left "${1:-}") + 10 )),400"
}
e2e_settings_gone() { ! e2e_settings_shown "$@"; }
# e2e_settings_ready [side]: the settings window has grown to its width and its content has slid in from the
# edge: the edges away from the screen edge of its three blocks of boxes (the tile rows at row 120, the option
# grid at 600, the power buttons at 745) stand at their column, 600 twips from its left on the right edge or
# 4575 on the left, where no white shows before the blocks have arrived.
e2e_settings_ready() {
  local x
  if [[ "${1:-right}" == left ]]; then x=$(( $(e2e_settings_x 4575 left) - 1 )); else x="$(e2e_settings_x 600)"; fi
  e2e_shot_shows probe_settings 255,255,255 "$x,120" "$x,600" "$x,745"
}

# e2e_tray_icon_pos [index]: prints "x y", the centre of a notification icon (the first unless told). On the
# bare screen Wine shows the notification area as a window of its own and lays the icons out from its left
# in square cells as tall as that window; in a desktop window they sit at the right end of the taskbar along
# its bottom, from the right. Fails while no icon is shown.
e2e_tray_icon_pos() {
  local id X Y WIDTH HEIGHT index="${1:-0}"
  if id="$(xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1 | grep .)"; then
    _e2e_geometry "$id"
    (( (index + 1) * HEIGHT <= WIDTH )) || return 1
    printf '%d %d\n' $(( X + index * HEIGHT + HEIGHT / 2 )) $(( Y + HEIGHT / 2 ))
  else
    id="$(_e2e_taskbar)" || return 1
    _e2e_geometry "$id"
    X=$(( X + WIDTH - (index + 1) * HEIGHT ))
    # The taskbar is there before the icon: an empty cell is all one colour.
    (( $(import -silent -window root png:- | convert - -crop "${HEIGHT}x$HEIGHT+$X+$Y" -format '%k' info:) > 1 )) ||
      return 1
    printf '%d %d\n' $(( X + HEIGHT / 2 )) $(( Y + HEIGHT / 2 ))
  fi
}

# e2e_tray_icon_count: the icons shown in Wine's own notification-area window, cells holding anything darker
# than its white.
e2e_tray_icon_count() {
  local png count=0 index pos x y
  png="$(e2e_shot tray)"
  for index in 0 1 2 3 4 5 6 7; do
    pos="$(e2e_tray_icon_pos "$index")" || break
    read -r x y <<<"$pos"
    [[ "$(convert "$png" -crop "12x12+$(( x - 6 ))+$(( y - 6 ))" -alpha off -colorspace gray \
          -format '%[fx:minima<0.5]' info:)" == "1" ]] && count=$(( count + 1 ))
  done
  echo "$count"
}

# Sets X, Y, WIDTH and HEIGHT to the window's place on the screen (xdotool misplaces windows inside a
# desktop window).
_e2e_geometry() {
  local info
  info="$(xwininfo -id "$1")" || return
  X="$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")"
  Y="$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")"
  WIDTH="$(awk '$1 == "Width:" { print $2 }' <<<"$info")"
  HEIGHT="$(awk '$1 == "Height:" { print $2 }' <<<"$info")"
}

# The taskbar of a desktop window: the explorer window as wide as the desktop along its bottom.
_e2e_taskbar() {
  local desktop id X Y WIDTH HEIGHT bottom width
  desktop="$(xdotool search --onlyvisible --name ' - Wine desktop$' 2>/dev/null | head -n 1 | grep .)" || return 1
  _e2e_geometry "$desktop"
  bottom=$(( Y + HEIGHT )) width=$WIDTH
  for id in $(xdotool search --onlyvisible --classname '^explorer\.exe$' 2>/dev/null); do
    [[ "$id" == "$desktop" ]] && continue
    _e2e_geometry "$id"
    if (( WIDTH == width && Y + HEIGHT == bottom && HEIGHT < 100 )); then printf '%s\n' "$id"; return 0; fi
  done
  return 1
}

# Lists the X windows that Wine's programs have mapped (id, title, class, geometry), for looking into a failure.
e2e_windows_of_app() {
  local line id
  xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ .*\("' | while IFS= read -r line; do
    id="${line#"${line%%0x*}"}"
    id="${id%% *}"
    if xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then printf '%s\n' "$id${line#*"$id"}"; fi
  done
}

# e2e_open_bar_from_icon: a left click on the first notification icon opens the bar to stay, its charms in
# place; fails the test when they do not come.
e2e_open_bar_from_icon() {
  local x y
  read -r x y <<<"$(e2e_tray_icon_pos)"
  e2e_click "$x" "$y"
  e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the notification icon did not open the bar"
}

# e2e_uia_walk: the open bar's UI Automation tree as a screen reader reads it (uia_tree.exe), one
# "name|type|id|focusable" line per element, the window's own first, into $E2E_C/tree.txt; fails when the walk
# does, its output in $E2E_OUT/uia_tree.log.
e2e_uia_walk() {
  rm -f "$E2E_C/tree.txt"
  timeout 60 "$WINE" "$E2E_BUILD/uia_tree.exe" 'C:\tree.txt' >>"$E2E_OUT/uia_tree.log" 2>&1 && [[ -s "$E2E_C/tree.txt" ]]
}

# e2e_tray_menu_window <icon x> <icon y>: prints the geometry (WxH+X+Y) of the notification icon's menu, a small
# window of the program's beside the icon (above it on a taskbar along the bottom; where the shell cannot say
# where the icon is, as Wine's own notification area at the top, over it); fails while there is none.
e2e_tray_menu_window() {
  local line size x y w h
  while IFS= read -r line; do
    [[ "$line" == *'("tavolin.exe" "tavolin.exe")'* ]] || continue
    size="$(grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' <<<"$line" | head -n 1)"
    IFS='x+' read -r w h x y <<<"$size"
    if (( w > 40 && w < 300 && h > 40 && h < 200 && x - 40 <= $1 && $1 < x + w + 40 && y - 40 <= $2 && $2 < y + h + 40 ))
    then
      echo "$size"
      return 0
    fi
  done < <(e2e_windows_of_app)
  return 1
}

# The menu's item at that point shows the selection's colour, not the menu's white.
_e2e_menu_item_lit() { [[ "$(e2e_shot_pixel probe_menu "$1,$2")" != 255,255,255 ]]; }

# e2e_tray_menu [key]: right-clicks the first notification icon, waits for its menu and rests the pointer on the
# menu's bottom item until it lights up (under Wine the keys reach the menu of a hidden window only once the
# pointer has been over it), then presses the key (an xdotool name: o, s, r, q, Escape) when given.
e2e_tray_menu() {
  local ix iy w h x y menu
  read -r ix iy <<<"$(e2e_tray_icon_pos)"
  e2e_click "$ix" "$iy" 3
  menu="$(e2e_wait_for 10 e2e_tray_menu_window "$ix" "$iy")" || return 1
  IFS='x+' read -r w h x y <<<"$menu"
  e2e_mouse_move $(( x + 6 )) $(( y + h - 10 ))
  e2e_wait_for 5 _e2e_menu_item_lit $(( x + 6 )) $(( y + h - 10 )) || return 1
  if [[ -n "${1:-}" ]]; then e2e_key "$1"; fi
}

# --- Input --------------------------------------------------------------------------------------------------
# The pointer: GetCursorPos follows xdotool after a moment, hence the short pauses. A click is held for
# 250 ms as a person's is: the program samples the buttons every 100 ms and would miss a shorter one.
e2e_mouse_move() { xdotool mousemove "$1" "$2"; sleep 0.1; }
e2e_click() {
  e2e_mouse_move "$1" "$2"
  xdotool mousedown "${3:-1}"; sleep 0.25; xdotool mouseup "${3:-1}"; sleep 0.1
}
e2e_mouse_down() { xdotool mousedown "${1:-1}"; sleep 0.1; }
e2e_mouse_up() { xdotool mouseup "${1:-1}"; sleep 0.1; }
# e2e_key <key...>: xdotool key names, e.g. Escape, Return, alt+F4.
e2e_key() { xdotool key "$@"; sleep 0.1; }

# e2e_rest_on_edge [side] [y]: the pointer onto the screen's edge column (at row 400 unless told), resting
# there as a person's does before a click on the edge: the program's watcher takes a press there for an
# edge click only after one of its 100 ms ticks has seen the pointer on the edge with the button up, and
# nothing on the screen shows that it has, hence a rest of five ticks, room for a tick late on a busy machine.
e2e_rest_on_edge() { e2e_mouse_move "$(e2e_edge_x "${1:-}")" "${2:-400}"; sleep 0.5; }

# e2e_open_bar_from_edge [side]: in click mode, opens the bar with a press on the edge held until the bar
# is there and released over it, then waits for the charms to come to rest.
e2e_open_bar_from_edge() {
  local side="${1:-right}"
  e2e_rest_on_edge "$side"
  e2e_mouse_down
  e2e_wait_for 10 e2e_bar_open "$side" || { e2e_mouse_up; e2e_fail "a press on the $side edge did not open the bar"; }
  e2e_mouse_up
  e2e_wait_for 10 e2e_charms_in_place "$side" || e2e_fail "the charms did not slide in on the $side"
}

# e2e_open_settings [side]: a right click on the open bar's background (its pages at rest) opens the settings
# window; waits until it has slid in.
e2e_open_settings() {
  local side="${1:-right}"
  e2e_click "$(e2e_bar_x "$side")" "$E2E_BAR_BACKGROUND_Y" 3
  e2e_wait_for 10 e2e_settings_ready "$side" ||
    e2e_fail "a right click on the bar did not open the settings window on the $side"
}

# e2e_close_settings [side] [colour]: a click beside the settings window closes it.
e2e_close_settings() {
  e2e_click 640 400
  e2e_wait_for 10 e2e_settings_gone "$@" || e2e_fail "a click beside the settings window did not close it"
}

# --- Files --------------------------------------------------------------------------------------------------

# e2e_line <file> <n>: line n of a file with CR LF line ends, without its CR.
e2e_line() { sed -n "$2p" "$1" | tr -d '\r'; }
# e2e_line_is <file> <n> <text>: the file is there and its line n is the text.
e2e_line_is() { [[ -f "$1" && "$(e2e_line "$1" "$2")" == "$3" ]]; }
# e2e_line_count <file>: the number of its lines that end in CR LF.
e2e_line_count() { LC_ALL=C grep -c $'\r$' "$1" || true; }

# The settings file's 39 lines by the names the program gives them (src/settings/BarSettings.h), the seven
# entries of a tile array by their index, TileName0 to TileName6.
E2E_SETTING_NAMES=(TileName{0..6} TileFolder{0..6} TileColor{0..6} ConfigBackColor BarSide TileGlyph{0..6}
  ElementCount OpenMode IconFontIndex ClockFormat ReservedSetting IconFontName OpenSpeed StartWithWindows LogoColor)

# e2e_setting_line <name>: the line of the settings file that holds the setting.
e2e_setting_line() {
  local i
  for i in "${!E2E_SETTING_NAMES[@]}"; do
    if [[ "${E2E_SETTING_NAMES[i]}" == "$1" ]]; then echo $(( i + 1 )); return 0; fi
  done
  return 1
}
# e2e_setting <name> and e2e_setting_is <name> <text>: the setting's line of the program's settings file.
e2e_setting() { e2e_line "$E2E_SETTINGS" "$(e2e_setting_line "$1")"; }
e2e_setting_is() { e2e_line_is "$E2E_SETTINGS" "$(e2e_setting_line "$1")" "$2"; }

# e2e_write_settings <file> [Name=value...]: writes a whole settings file, 39 lines with CR LF, holding what the
# first save after a first start here writes (English texts, the Windows user's folders, click mode) but for the
# settings named.
# The values are written byte for byte: the file is in the ANSI code page, where the glyph Ì is the byte 0xCC.
e2e_write_settings() {
  local file="$1" arg name i
  local -A given=()
  local profile="C:\\Users\\$E2E_WIN_USER"
  local -a defaults=("$E2E_WIN_USER" Documents Pictures Music Videos Empty Empty
    "$profile" "$profile\\Documents" "$profile\\Pictures" "$profile\\Music" "$profile\\Videos" "C:\\" "C:\\"
    16777215 16777215 16777215 16777215 16777215 16777215 16777215 12081179 0
    $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' $'\xcc' 4 1 0 0 0 Webdings 300 0 15759390)
  shift
  for arg in "$@"; do
    name="${arg%%=*}"
    if [[ "$arg" != *=* ]] || ! e2e_setting_line "$name" >/dev/null; then
      e2e_fail "e2e_write_settings: no setting in '$arg'"
    fi
    [[ "${arg#*=}" != *[$'\r\n']* ]] || e2e_fail "e2e_write_settings: $name holds a line break"
    given[$name]="${arg#*=}"
  done
  for i in "${!E2E_SETTING_NAMES[@]}"; do
    name="${E2E_SETTING_NAMES[i]}"
    printf '%s\r\n' "${given[$name]-${defaults[i]}}"
  done >"$file"
}

# The prefix's Wine processes with their state and what they wait in, for looking into a failure.
_e2e_wine_processes() {
  local pid
  for pid in $(pgrep -u "$(id -u)" .); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      ps -o pid=,stat=,etime=,wchan:24=,args= -p "$pid"
    fi
  done
}

# e2e_fail <message>: keeps a last screenshot, the window and process lists and the settings file, then ends
# the test.
e2e_fail() {
  E2E_FAILED=1
  printf 'FAIL: %s: %s\n' "${E2E_NAME:-e2e}" "$*" >&2
  if [[ -n "${DISPLAY:-}" && -d "${E2E_OUT:-}" ]]; then
    e2e_shot failure >/dev/null 2>&1 || true
    e2e_windows_of_app >"$E2E_OUT/windows.txt" 2>/dev/null || true
  fi
  if [[ -n "${WINEPREFIX:-}" && -d "${E2E_OUT:-}" ]]; then
    _e2e_wine_processes >"$E2E_OUT/processes.txt" 2>/dev/null || true
  fi
  if [[ -f "${E2E_APPDIR:-}/Tavolin3.txt" ]]; then cp -f "$E2E_APPDIR/Tavolin3.txt" "$E2E_OUT/" || true; fi
  exit 1
}

e2e_pass() {
  printf 'PASS: %s\n' "$E2E_NAME"
  e2e_end
  exit 0
}

# Stops the program, this prefix's Wine processes and the X server; safe to call more than once.
e2e_end() {
  [[ -n "$E2E_DONE" ]] && return 0
  E2E_DONE=1
  e2e_stop_app
  if [[ -n "${WINESERVER:-}" && -d "${WINEPREFIX:-}" ]]; then
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
  fi
  tav_stop_xvfb
  if [[ -z "${E2E_KEEP:-}" && -n "${E2E_TMP:-}" ]]; then rm -rf "$E2E_TMP"; fi
}

# A script that stops on a failing command (set -e) without e2e_fail says where, so no failure is silent.
_e2e_cleanup() {
  local status=$?
  if (( status != 0 )) && [[ -z "$E2E_FAILED" ]]; then
    printf 'FAIL: %s: a command failed (exit status %d) before line %s\n' "${E2E_NAME:-e2e}" "$status" "$E2E_LAST_LINE" >&2
  fi
  e2e_end
}
