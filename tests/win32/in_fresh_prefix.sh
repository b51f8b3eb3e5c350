#!/usr/bin/env bash
# A Windows program of the tests under Wine on a virtual X server (started for
# it by with_x_server.sh), in a fresh Wine prefix of its own in
# WORK_FOLDER: the services it starts there hold no pipe of ctest's once the
# prefix's wineserver is stopped.
#   in_fresh_prefix.sh WINE_RUN WORK_FOLDER PROGRAM [ARGS...]
set -euo pipefail
wine_run=$1 work=$2
shift 2
source "$(dirname "${BASH_SOURCE[0]}")/fresh_prefix.sh"
"$wine_run" "$prefix" "$@"
