# shellcheck shell=bash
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
# its own X display; screenshots and the program's output stay in build/e2e/<name>. Set E2E_KEEP=1 to keep
# the temporary prefix after the test, E2E_BUILD to test a Tavolin.exe from another folder than build/windows.

# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

E2E_ROOT="$TAV_ROOT/build/e2e"
E2E_BUILD="${E2E_BUILD:-$TAV_ROOT/build/windows}"
E2E_TEMPLATE="$E2E_ROOT/template-prefix"
E2E_TEMPLATE_HOME="$E2E_ROOT/template-home"
E2E_NAME=""
E2E_APP_PID=""
E2E_APP_DESKTOP=""
E2E_DONE=""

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

# wineboot links the user's Desktop, Documents and so on to the HOME it ran with; point the copies at ours.
_e2e_relink_home() {
  local link
  while IFS= read -r -d '' link; do
    if [[ "$(readlink "$link")" == "$E2E_TEMPLATE_HOME"* ]]; then ln -sfn "$HOME" "$link"; fi
  done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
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
  _e2e_relink_home
  tav_copy_fonts

  tav_start_xvfb || e2e_fail "could not start Xvfb"
  export DISPLAY="$TAV_XVFB_DISPLAY"

  export E2E_C="$WINEPREFIX/drive_c"
  export E2E_APPDIR="$E2E_C/Tavolin"
  tav_install_app "$E2E_BUILD" "$E2E_APPDIR" || e2e_fail "Tavolin.exe is not built"
  tav_log "e2e $E2E_NAME: display $DISPLAY, prefix $WINEPREFIX"
}

# Starts Tavolin.exe (with any arguments given) from its own folder; output goes to $E2E_OUT/app.log.
e2e_start_app() {
  (cd "$E2E_APPDIR" && exec "$WINE" "$E2E_APPDIR/Tavolin.exe" "$@") >>"$E2E_OUT/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_APP_DESKTOP=""
}

# The same inside a Wine desktop window as large as the screen, for tests that press outside the program's
# own windows: on the bare screen such a press never reaches Wine. The desktop is painted black like the bare
# screen. E2E_APP_PID is then the desktop's, which ends about a second after the last program in it.
e2e_start_app_in_desktop() {
  local size
  size="$(tav_screen_size)" || e2e_fail "could not read the screen size"
  "$WINE" reg add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' /f >/dev/null 2>&1 ||
    e2e_fail "could not set the desktop colour"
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
  if ! { "$WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f &&
         "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f &&
         "$WINE" reg add 'HKCU\Control Panel\Colors' /v Background /d '0 0 0' /f; } >/dev/null 2>&1; then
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

# e2e_bar_side <shot name>: takes a screenshot and prints the side the open bar stands on (right or left), or
# closed when neither shows it: its background colour 17,17,17 above both of its pages on a 1280-wide screen.
e2e_bar_side() {
  local png
  png="$(e2e_shot "$1")" || return
  if [[ "$(e2e_pixel "$png" 1250 100)" == 17,17,17 ]]; then echo right
  elif [[ "$(e2e_pixel "$png" 29 100)" == 17,17,17 ]]; then echo left
  else echo closed; fi
}

e2e_app_running() { [[ -n "$E2E_APP_PID" ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; }

# e2e_wait_for <timeout_s> <command...>: runs the command every 0.2 s until it succeeds (returns 0) or the time
# is up (returns 1). The command's output is passed on from the successful run only.
e2e_wait_for() {
  local deadline out
  deadline=$(( $(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }') * 1000000 ))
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

_e2e_app_gone() { ! e2e_app_running; }

# e2e_wait_gone [timeout_s]: waits for the program to end (10 s unless told).
e2e_wait_gone() { e2e_wait_for "${1:-10}" _e2e_app_gone; }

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

# e2e_shot <name>: the whole screen as $E2E_OUT/<name>.png; prints the path.
e2e_shot() {
  local png="$E2E_OUT/${1:?e2e_shot needs a name}.png"
  import -silent -window root "$png" && printf '%s\n' "$png"
}

# e2e_shot_pixel <name> <x,y>: a screenshot's pixel as e2e_pixel prints it.
e2e_shot_pixel() {
  local xy="$2"
  e2e_pixel "$(e2e_shot "$1")" "${xy%,*}" "${xy#*,}"
}

# e2e_window_named <regex>: prints the first visible X window whose title matches; fails when none does.
e2e_window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }

# e2e_line <file> <n>: line n of a file with CR LF line ends, without its CR.
e2e_line() { sed -n "$2p" "$1" | tr -d '\r'; }

# e2e_pixel <png> <x> <y>: prints the pixel's colour as r,g,b (0-255).
e2e_pixel() {
  local p="p{$2,$3}"
  convert "$1" -alpha off -format "%[fx:int(255*$p.r+0.5)],%[fx:int(255*$p.g+0.5)],%[fx:int(255*$p.b+0.5)]\n" info:
}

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

# e2e_fail <message>: keeps a last screenshot, the window list and the settings file, then ends the test.
e2e_fail() {
  E2E_FAILED=1
  printf 'FAIL: %s: %s\n' "${E2E_NAME:-e2e}" "$*" >&2
  if [[ -n "${DISPLAY:-}" && -d "${E2E_OUT:-}" ]]; then
    e2e_shot failure >/dev/null 2>&1 || true
    e2e_windows_of_app >"$E2E_OUT/windows.txt" 2>/dev/null || true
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
