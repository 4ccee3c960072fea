#!/usr/bin/env bash
# The soak of tests/soak/run.sh in a few cycles: three openings by each bar gesture of both modes, three
# settings windows with a save each and two restarts of the notification area, then the same end checks
# (the same process, one icon, the last saved settings file, GDI and USER objects and memory flat).
set -euo pipefail
# In so few cycles the C heap's own warm-up shows: runs here grew 0.7 to 2.1 MB, whether the settings
# windows' memory went back to the system or not, while 15 settings windows in a row stay flat. The long
# soak keeps the tight bound.
export SOAK_NAME=soak_short SOAK_CYCLES=3 SOAK_SETTINGS=3 SOAK_RESTARTS=2 SOAK_MEMORY_SLACK_KB=3072
exec bash "$(dirname "$0")/../soak/run.sh"
