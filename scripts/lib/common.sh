# shellcheck shell=bash
# Shared by scripts/* and tests/e2e/lib.sh: the repository root, CMake presets, Wine prefixes and Xvfb.
# Source it; it defines functions and TAV_ROOT only.

TAV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Keeps Wine off the desktop: no menu entries, no Mono or Gecko install prompts, no debug chatter.
TAV_WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

tav_log() { printf '%s\n' "$*" >&2; }

# Configures and builds one CMake preset. A fresh build folder gets Ninja; an existing one keeps the
# generator it was configured with (CMake refuses to switch).
tav_build_preset() {
  local preset="$1" jobs="${TAVOLIN_JOBS:-$(nproc)}"
  (
    cd "$TAV_ROOT" || exit
    if [[ ! -f "build/$preset/CMakeCache.txt" && -z "${CMAKE_GENERATOR:-}" ]] && command -v ninja >/dev/null; then
      export CMAKE_GENERATOR=Ninja
    fi
    cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"
  )
}

# Prints the first executable of the candidates after the program's name, or says that it is missing.
tav_first_bin() {
  local name="$1" c
  shift
  for c in "$@"; do
    [[ -n "$c" && -x "$c" ]] && { printf '%s\n' "$c"; return 0; }
  done
  tav_log "$name not found (install wine64)"; return 1
}

# The Wine loader: the 64-bit one directly, since Debian's `wine` wrapper complains about a missing wine32.
tav_wine_bin() {
  tav_first_bin Wine /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"
}

tav_wineserver_bin() {
  tav_first_bin wineserver /usr/lib/wine/wineserver "$(command -v wineserver || true)" "$(command -v wineserver64 || true)"
}

# Sets the Wine environment for the prefix $1 and exports WINE and WINESERVER.
tav_wine_env() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="$TAV_WINEDLLOVERRIDES" WINEARCH=win64
  WINE="$(tav_wine_bin)" && WINESERVER="$(tav_wineserver_bin)" || return
  export WINE WINESERVER
}

# A prefix is usable once wineboot has finished; tav_make_prefix leaves this mark when it has.
tav_prefix_ok() { [[ -f "$1/.tavolin-prefix-ready" && -f "$1/system.reg" && -d "$1/drive_c/windows/system32" ]]; }

# Creates the prefix $WINEPREFIX (tav_wine_env first), replacing a half-made one.
tav_make_prefix() {
  tav_prefix_ok "$WINEPREFIX" && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  tav_log "Creating Wine prefix $WINEPREFIX"
  "$WINE" wineboot -i >/dev/null 2>&1 || { tav_log "wineboot -i failed"; return 1; }
  "$WINESERVER" -w
  # A new prefix says Windows 7; the program is tested as on current Windows.
  "$WINE" winecfg -v win10 >/dev/null 2>&1 || { tav_log "winecfg -v win10 failed"; return 1; }
  "$WINESERVER" -w
  touch "$WINEPREFIX/.tavolin-prefix-ready"
}

# wineboot links the Windows user's Desktop, Documents, Pictures and the rest to the HOME it ran with (or its
# XDG folders there): tav_link_user_folders <home> points every such link that leads elsewhere at <home>, so
# that what the program saves there stays out of the real home.
tav_link_user_folders() {
  local home="$1" link
  while IFS= read -r -d '' link; do
    if [[ "$(readlink "$link")" != "$home"* ]]; then ln -sfn "$home" "$link"; fi
  done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
}

# Wine finds fonts only in the prefix's Fonts folder.
tav_copy_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  if compgen -G "/usr/share/wine/fonts/*.ttf" >/dev/null; then cp -f /usr/share/wine/fonts/*.ttf "$fonts/"; fi
}

# Copies Tavolin.exe, and the symbol font when it was built beside it, from the folder $1 into the folder $2.
tav_install_app() {
  local from="$1" to="$2"
  [[ -f "$from/Tavolin.exe" ]] || { tav_log "$from/Tavolin.exe not found: build the windows preset first"; return 1; }
  mkdir -p "$to"
  cp -f "$from/Tavolin.exe" "$to/"
  if [[ -f "$from/Pictaro IT.ttf" ]]; then cp -f "$from/Pictaro IT.ttf" "$to/"; fi
}

# The size of the X screen $DISPLAY as WxH.
tav_screen_size() {
  xdpyinfo 2>/dev/null | awk '$1 == "dimensions:" && !size { size = $2 } END { if (!size) exit 1; print size }'
}

# tav_wine_in_desktop <WxH> <exe> [args...]: runs a Windows program under Wine inside a Wine desktop window
# of that size, named "Tavolin". X gives a press outside Wine's own windows to another client, where Wine's
# button state never sees it; inside the desktop window every press reaches Wine, as on Windows. Its taskbar
# along the bottom holds the notification area. Wine shows a desktop as large as the screen full-screen,
# without a frame. Unlike the prefix's registry setting, this holds for this run only, whatever else runs
# in the prefix; programs the program starts open in the same desktop, which closes when the last one ends.
# The program runs under desktop_keeper.exe (tests/e2e/tools, built with Tavolin.exe; TAV_DESKTOP_KEEPER
# names another), which stays in the desktop while the program or a copy it restarted into runs: without
# it Wine closes the desktop under a lone program a few seconds after a folder window it opened has gone.
tav_wine_in_desktop() {
  local size="$1" keeper="${TAV_DESKTOP_KEEPER:-$TAV_ROOT/build/windows/desktop_keeper.exe}"
  shift
  [[ -f "$keeper" ]] || { tav_log "$keeper not found: build the windows preset first"; return 1; }
  "$WINE" explorer.exe "/desktop=Tavolin,$size" "$keeper" "$@"
}

# Starts Xvfb (1280x800x24, or TAV_XVFB_SCREEN) on a display it chooses itself; sets TAV_XVFB_PID and TAV_XVFB_DISPLAY.
# With -displayfd the server binds the first free display itself and writes the number once it accepts
# connections, so two callers starting side by side never end up talking to one server.
tav_start_xvfb() {
  local dir n=""
  if ! dir="$(mktemp -d)" || ! mkfifo "$dir/display"; then tav_log "Could not start Xvfb"; return 1; fi
  Xvfb -displayfd 3 -screen 0 "${TAV_XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
  TAV_XVFB_PID=$!
  # The server closes the pipe after the number, or by ending; either way the read returns.
  read -r -t 30 n <"$dir/display" || true
  rm -rf "$dir"
  if [[ "$n" =~ ^[0-9]+$ ]] && kill -0 "$TAV_XVFB_PID" 2>/dev/null; then
    TAV_XVFB_DISPLAY=":$n"
    return 0
  fi
  tav_stop_xvfb
  tav_log "Could not start Xvfb"; return 1
}

# tav_start_xorg_two_monitors <dir>: instead of Xvfb, an Xorg server with the dummy driver and two RandR
# outputs side by side, which Wine takes for two monitors (Xvfb cannot make them): the primary 1280 x 800 at
# 0,0 and a second one 1024 x 768 at 1280,0, so that below the second one lies a strip of the X screen on no
# monitor. Its configuration and log go into <dir>; sets TAV_XVFB_PID and TAV_XVFB_DISPLAY as tav_start_xvfb
# does, and tav_stop_xvfb stops it.
tav_start_xorg_two_monitors() {
  local dir="$1" n=""
  mkdir -p "$dir/conf.d" && rm -f "$dir/display" && mkfifo "$dir/display" || return 1
  cat >"$dir/xorg.conf" <<'CONF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1280x800" 83.50 1280 1352 1480 1680 800 803 809 831
    Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2304 800
        Modes "1280x800"
    EndSubSection
EndSection
CONF
  Xorg -displayfd 3 -config "$dir/xorg.conf" -configdir "$dir/conf.d" -logfile "$dir/xorg.log" -nolisten tcp \
    -noreset -novtswitch -sharevts 3>"$dir/display" >/dev/null 2>&1 &
  TAV_XVFB_PID=$!
  read -r -t 30 n <"$dir/display" || true
  if [[ "$n" =~ ^[0-9]+$ ]] && kill -0 "$TAV_XVFB_PID" 2>/dev/null &&
     DISPLAY=":$n" xrandr --addmode DUMMY1 1024x768 &&
     DISPLAY=":$n" xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0 &&
     # Wine reads the server's current outputs without probing them; a query probes them once, so that
     # Wine sees the second one.
     DISPLAY=":$n" xrandr >/dev/null; then
    TAV_XVFB_DISPLAY=":$n"
    return 0
  fi
  tav_stop_xvfb
  tav_log "Could not start Xorg with two monitors (see $dir/xorg.log)"; return 1
}

tav_stop_xvfb() {
  if [[ -n "${TAV_XVFB_PID:-}" ]]; then
    kill "$TAV_XVFB_PID" 2>/dev/null || true
    wait "$TAV_XVFB_PID" 2>/dev/null || true
    TAV_XVFB_PID=""
  fi
}
