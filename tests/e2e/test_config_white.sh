#!/usr/bin/env bash
# Helpers called through e2e_wait_for look unreachable, and the lib's optional arguments look like ours.
# shellcheck disable=SC2119,SC2317
# A white window colour under Wine, inside a Wine desktop window: a click on the first tile's glyph box (its
# glyph white), then at once on "Fond", paints the settings window white and saves that in line 22; the
# title, the tile rows, the options and the power buttons are then drawn dark on it, so every caption and
# border stays readable.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin config_white

WHITE=255,255,255
WHITE_VALUE=16777215
x_at() { e2e_settings_x "$1"; }
GLYPH=$(x_at $(( 600 + 10 + 172 ))),$(e2e_y $(( 1320 + 10 + 172 )))
FOND=$(x_at $(( 600 + 3060 + 457 ))),$(e2e_y $(( 1320 + 360 + 187 )))
# Parts of the window as geometries of the screen: the title, the first tile row, the first two options, the
# power buttons.
part() { echo "$(e2e_px "$3")x$(e2e_px "$4")+$(x_at "$1")+$(e2e_y "$2")"; }
TITLE=$(part 600 360 2895 615)
FIRST_ROW=$(part 600 1320 3975 735)
OPTIONS=$(part $(( 120 + 480 )) $(( E2E_SCREEN_H_TWIPS - 3615 + 360 )) 3975 375)
POWER=$(part 600 $(( E2E_SCREEN_H_TWIPS - 975 )) 3975 375)

click() { e2e_click "${1%,*}" "${1#*,}"; }
# dark_in <png> <geometry>: how many pixels of that part of the picture are dark.
dark_in() {
  convert "$1" -crop "$2" +repage -alpha off -fx "max(r, max(g, b)) < 0.4 ? 1 : 0" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_mouse_move 640 400
e2e_start_app_in_desktop
e2e_wait_started || e2e_fail "no notification icon"
e2e_open_bar_from_edge
e2e_open_settings
e2e_wait_for 10 e2e_settings_ready || e2e_fail "the settings window did not open"
e2e_wait_for 10 e2e_setting_is TileColor0 "$WHITE_VALUE" || e2e_fail "the first tile's colour is not white at first"
click "$GLYPH"
e2e_wait_for 10 e2e_shot_shows bar_opened "$WHITE" "$(x_at $(( 600 + 360 + 187 ))),$(e2e_y $(( 1320 + 97 )))" ||
  e2e_fail "no palette over the first row"
click "$FOND"
e2e_wait_for 10 e2e_setting_is ConfigBackColor "$WHITE_VALUE" ||
  e2e_fail "\"Fond\" saved line 22 as '$(e2e_setting ConfigBackColor)'"
e2e_wait_for 10 e2e_settings_shown right "$WHITE" || e2e_fail "the window was not painted white"
# The strip closes after "Fond"; its last paint may follow the colour's.
readable() {
  local shot name geometry
  shot="$(e2e_shot white_window)"
  for name in TITLE FIRST_ROW OPTIONS POWER; do
    geometry="${!name}"
    (( $(dark_in "$shot" "$geometry") > 40 )) || { echo "$name"; return 1; }
  done
}
e2e_wait_for 10 readable >/dev/null ||
  e2e_fail "white on white: $(readable || true) shows no dark text or border"
e2e_pass
