#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# The release zip as a Windows user gets it: scripts/package writes dist/Tavolin-<version>-win64.zip, with the
# version of CMakeLists.txt, and dist/SHA256SUMS, which checks it; the zip holds Tavolin/Tavolin.exe,
# "Pictaro IT.ttf" and README.txt and nothing else; the guide has CR LF line ends and the version in its first
# line, the exe the same version in its version resource. Unpacked into C:\Downloads of a fresh Wine prefix
# where Tavolin was never installed, Tavolin.exe starts from the unpacked folder: its start-up screen passes
# (it finds the font beside it) and its icon opens the bar.
# The zip comes from build/windows, whatever E2E_BUILD says.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

user_home="$HOME"
e2e_begin package
HOME="$user_home" "$TAV_ROOT/scripts/package" >"$E2E_OUT/package.log" 2>&1 || e2e_fail "scripts/package failed"

version="$(sed -n 's/^project(Tavolin VERSION \([0-9.]*\) .*/\1/p' "$TAV_ROOT/CMakeLists.txt")"
[[ -n "$version" ]] || e2e_fail "no version in CMakeLists.txt"
zip="$TAV_ROOT/dist/Tavolin-$version-win64.zip"
[[ -f "$zip" ]] || e2e_fail "no $zip: $(ls "$TAV_ROOT/dist")"
(cd "$TAV_ROOT/dist" && sha256sum --check --strict SHA256SUMS) >>"$E2E_OUT/package.log" 2>&1 ||
  e2e_fail "SHA256SUMS does not check the zip"
[[ "$(cut -d' ' -f3- "$TAV_ROOT/dist/SHA256SUMS")" == "Tavolin-$version-win64.zip" ]] ||
  e2e_fail "SHA256SUMS names another file: $(cat "$TAV_ROOT/dist/SHA256SUMS")"

entries="$(unzip -Z1 "$zip")"
[[ "$entries" == $'Tavolin/Tavolin.exe\nTavolin/Pictaro IT.ttf\nTavolin/README.txt' ]] ||
  e2e_fail "the zip holds: $(tr '\n' '|' <<<"$entries")"

DOWNLOADS="$E2E_C/Downloads"
rm -rf "$E2E_APPDIR"   # what e2e_begin installed: only the unpacked copy may run
unzip -q "$zip" -d "$DOWNLOADS" || e2e_fail "the zip does not unpack"
E2E_APPDIR="$DOWNLOADS/Tavolin"
GUIDE="$E2E_APPDIR/README.txt"

lines="$(wc -l <"$GUIDE")"
(( lines > 100 && $(e2e_line_count "$GUIDE") == lines )) ||
  e2e_fail "README.txt has $lines lines, $(e2e_line_count "$GUIDE") of them ended by CR LF"
[[ "$(e2e_line "$GUIDE" 1)" == $'\xef\xbb\xbf'"Tavolin $version" ]] ||
  e2e_fail "README.txt begins with '$(e2e_line "$GUIDE" 1)', not the UTF-8 mark and 'Tavolin $version'"
strings -el "$E2E_APPDIR/Tavolin.exe" | grep -qxF "$version" || e2e_fail "Tavolin.exe's version resource lacks $version"
if compgen -G "$E2E_C/windows/Fonts/*ictaro*" >/dev/null; then e2e_fail "Pictaro IT is installed in the prefix"; fi

e2e_mouse_move 640 400
e2e_start_app
e2e_wait_started || e2e_fail "the start-up screen did not pass: no icon, or the screen stayed"
read -r x y <<<"$(e2e_tray_icon_pos)"
e2e_click "$x" "$y"
e2e_wait_for 10 e2e_charms_in_place || e2e_fail "the icon did not open the bar"
e2e_shot bar_open >/dev/null
e2e_pass
