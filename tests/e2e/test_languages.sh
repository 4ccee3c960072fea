#!/usr/bin/env bash
# The interface's language under Wine, chosen by the user's interface language (a private locale each):
#  1. German, on a first start: a screen reader's walk of the open bar finds the charms in German, the
#     Documents tile under the shell's German name of its folder and no Spanish word anywhere; the settings
#     window opens on it, with the clock panel's German weekday and date beside it (settings_german.png);
#  2. Dutch, which has no table: the charms are in English, the Documents tile under the shell's Dutch name.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin languages

# use_locale <name>: Wine's processes from now on run in that locale, made here from the system's sources.
use_locale() {
  mkdir -p "$E2E_TMP/locale"
  localedef -i "$1" -f UTF-8 "$E2E_TMP/locale/$1.UTF-8" >/dev/null 2>&1 || true
  [[ -d "$E2E_TMP/locale/$1.UTF-8" ]] || e2e_fail "could not make the $1 locale"
  export LOCPATH="$E2E_TMP/locale"
  # The locale is for Wine; the shell itself, which does not read LOCPATH at this point, would warn.
  { export LC_ALL="$1.UTF-8"; } 2>/dev/null
}

# open_bar: starts the program and opens the bar from its icon, to stay.
open_bar() {
  e2e_start_app
  e2e_wait_started || e2e_fail "the program did not come up"
  e2e_open_bar_from_icon
}

# walk <name>: the open bar's tree as a screen reader reads it, one "name|type|id|focusable" line per element,
# the window's own first, into $E2E_OUT/<name>.txt.
walk() {
  e2e_uia_walk || e2e_fail "$1: uia_tree.exe could not walk the bar ($(tail -n 3 "$E2E_OUT/uia_tree.log"))"
  cp "$E2E_C/tree.txt" "$E2E_OUT/$1.txt"
}

# names_of <id>...: the names of the elements with those automation ids, one a line.
names_of() {
  local id
  for id in "$@"; do awk -F'|' -v id="$id" '$3 == id { print $1 }' "$E2E_C/tree.txt"; done
}

CHARMS=(search share start devices settings)

# --- 1. German, on a first start ---------------------------------------------------------------------------
use_locale de_DE
rm -f "$E2E_SETTINGS"
open_bar
walk german
charms="$(names_of "${CHARMS[@]}" | tr '\n' ',')"
[[ "$charms" == "Suchen,Teilen,Start,Geräte,Einstellungen," ]] || e2e_fail "the charms are not German: $charms"
[[ "$(names_of tile1)" == Dokumente ]] || e2e_fail "the Documents tile is not named as the shell names it: $(names_of tile1)"
spanish='Documentos|Imágenes|Música|Vacío|Buscar|Compartir|Inicio|Dispositivos|Configuración'
! grep -qE "^($spanish)\|" "$E2E_C/tree.txt" || e2e_fail "a Spanish word in the German bar: $(tr '\n' ';' <"$E2E_C/tree.txt")"
e2e_open_settings right
e2e_shot settings_german >/dev/null
e2e_restart_wine

# --- 2. Dutch, which has no table of its own ---------------------------------------------------------------
use_locale nl_NL
rm -f "$E2E_SETTINGS"
open_bar
walk dutch
charms="$(names_of "${CHARMS[@]}" | tr '\n' ',')"
[[ "$charms" == "Search,Share,Start,Devices,Settings," ]] || e2e_fail "the charms of a Dutch system are not English: $charms"
[[ "$(names_of tile1)" == Documenten ]] || e2e_fail "the Documents tile is not named as the shell names it: $(names_of tile1)"
e2e_pass
