#!/usr/bin/env bash
# The soak of tests/soak/run.sh in a few cycles: three openings by each bar gesture of both modes, three
# settings windows with a save each and two restarts of the notification area, then the same end checks
# (the same process, one icon, the last saved settings file, GDI and USER objects and memory flat).
set -euo pipefail
export SOAK_NAME=soak_short SOAK_CYCLES=3 SOAK_SETTINGS=3 SOAK_RESTARTS=2
exec bash "$(dirname "$0")/../soak/run.sh"
