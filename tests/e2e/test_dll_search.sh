#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# Where the program's DLLs are looked for under Wine, read from Wine's trace of its loader:
#  1. the program is started, its bar opened from the icon and its settings window from the bar: no DLL that
#     it or a system DLL loads meanwhile is looked for in the program's folder, where a DLL planted beside the
#     exe (as in a Downloads folder) would be found, beyond those the loader looks for there for any program
#     before the program's first line runs (a program of the same imports that does nothing shows which). Wine's
#     loader also resolves its own DLLs' delay-loaded imports on a search of its own, which no program can
#     change (Windows takes the program's choice for them too): those lookups name no folders in the trace and
#     are not counted;
#  2. where Windows lacks the search flags (Windows 7 without KB2533623), the program's own loads of the DLLs
#     it loaded in 1 (dll_search.exe, with the program's loader, one DLL a process; those the loader took
#     before its first line left out) come from the system folder, or the common controls from their side-by-side copy, and never
#     from the folder of dll_search.exe, which holds files of those names.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin dll_search

# The process of that exe in the trace: its id, as the trace's lines begin with it.
process_of() { grep -m1 -F "Loaded L\"C:\\\\Tavolin\\\\$2\"" "$1" | cut -d: -f1; }
# searched_here <log> <exe>: the DLLs that process looked for in a search that took in C:\Tavolin, one a line.
searched_here() {
  local pid
  pid="$(process_of "$1" "$2")" && [[ -n "$pid" ]] || return 1
  grep "^$pid:trace:module:load_dll looking for" "$1" | grep -F 'C:\\Tavolin' |
    sed 's/.*looking for L"\([^"]*\)".*/\1/' | tr '[:upper:]' '[:lower:]' | sort -u
}
# system_dlls <log> <exe>: the DLLs that process loaded from the system folder, one a line.
system_dlls() {
  local pid
  pid="$(process_of "$1" "$2")" && [[ -n "$pid" ]] || return 1
  grep "^$pid:trace:loaddll:" "$1" | sed -n 's/.*Loaded L"C:\\\\windows\\\\system32\\\\\([^\\"]*\.dll\)".*/\1/ip' |
    tr '[:upper:]' '[:lower:]' | sort -u
}

# --- 1. The program's searches --------------------------------------------------------------------------------
cp "$E2E_BUILD/full_screen.exe" "$E2E_APPDIR/"
(cd "$E2E_APPDIR" && WINEDEBUG=+module,+loaddll "$WINE" full_screen.exe) >"$E2E_OUT/baseline.log" 2>&1 || true
"$WINESERVER" -w
before_start="$(searched_here "$E2E_OUT/baseline.log" full_screen.exe)" || e2e_fail "no trace of the program that does nothing"
tav_log "looked for in the program's folder before any program's first line: $(paste -sd ' ' <<<"$before_start")"

e2e_mouse_move 640 400
WINEDEBUG=+module,+loaddll e2e_start_app
e2e_wait_started || e2e_fail "the program did not come up"
e2e_click 13 32  # the icon, the first in Wine's notification area
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon did not open the bar"
e2e_open_settings
e2e_restart_wine
searched="$(searched_here "$E2E_OUT/app.log" Tavolin.exe)" || e2e_fail "no trace of the program"
beyond="$(comm -23 <(echo "$searched") <(echo "$before_start") | grep . || true)"
[[ -z "$beyond" ]] || e2e_fail "the program's folder was searched for: $(paste -sd ' ' <<<"$beyond")"

# --- 2. Without the search flags ------------------------------------------------------------------------------
# The DLLs the program loaded in 1, less those dll_search.exe has loaded before its first line runs.
cp "$E2E_BUILD/dll_search.exe" "$E2E_APPDIR/"
(cd "$E2E_APPDIR" && WINEDEBUG=+loaddll "$WINE" dll_search.exe) >"$E2E_OUT/dll_search.log" 2>&1 ||
  e2e_fail "dll_search.exe did not run"
"$WINESERVER" -w
pid="$(grep -m1 -F 'Loaded L"C:\\Tavolin\\dll_search.exe"' "$E2E_OUT/dll_search.log" | cut -d: -f1)"
preloaded="$(grep "^$pid:trace:loaddll:" "$E2E_OUT/dll_search.log" | sed -n 's/.*\\\([^\\"]*\.dll\)".*/\1/ip' |
  tr '[:upper:]' '[:lower:]' | sort -u)"
# The common controls come from their side-by-side copy, which the program's manifest names: dll_search.exe's
# names it too.
names="$(comm -23 <( (system_dlls "$E2E_OUT/app.log" Tavolin.exe; echo comctl32.dll) | sort -u) <(echo "$preloaded"))"
(( $(wc -l <<<"$names") >= 5 )) || e2e_fail "only these system DLLs to load: $(paste -sd ' ' <<<"$names")"
for name in $names; do cp "$E2E_C/windows/system32/$name" "$E2E_APPDIR/$name"; done
tav_log "loaded without the search flags beside files of their names: $(paste -sd ' ' <<<"$names")"
# Each in a process of its own: the DLLs one of them brings with it are not the program's own loads.
: >"$E2E_OUT/fallback.txt"
for name in $names; do
  (cd "$E2E_APPDIR" && "$WINE" dll_search.exe "$name") >>"$E2E_OUT/fallback.txt" 2>>"$E2E_OUT/helper.log" ||
    e2e_fail "without the search flags $name did not load"
done
[[ "$(wc -l <"$E2E_OUT/fallback.txt")" == "$(wc -l <<<"$names")" ]] ||
  e2e_fail "dll_search.exe answered for $(wc -l <"$E2E_OUT/fallback.txt") of $(wc -l <<<"$names") names"
while IFS='|' read -r name path; do
  path="${path%$'\r'}"
  lower="${path,,}"
  # shellcheck disable=SC1003  # the backslashes belong to the folder
  [[ "$lower" == "c:\\windows\\system32\\$name" || ( "$name" == comctl32.dll && "$lower" == 'c:\windows\winsxs\'* ) ]] ||
    e2e_fail "without the search flags $name came from $path"
done <"$E2E_OUT/fallback.txt"

e2e_pass
