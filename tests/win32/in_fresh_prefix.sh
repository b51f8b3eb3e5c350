#!/usr/bin/env bash
# A Windows program of the tests under Wine on a virtual X server (started by
# the caller through xvfb-run), in a fresh Wine prefix of its own in
# WORK_FOLDER, whose wineserver is stopped at the end; with Wine's own fonts.
#   in_fresh_prefix.sh WINE_RUN WORK_FOLDER PROGRAM [ARGS...]
set -euo pipefail
wine_run=$1 work=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix="$work/prefix"
stop_wine() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null && WINEPREFIX="$prefix" wineserver -w || true; }

stop_wine
rm -rf "$work"
mkdir -p "$work"
trap stop_wine EXIT
export FONTCONFIG_FILE="$here/wine-fonts.conf" XDG_CACHE_HOME="$work/cache"
"$wine_run" "$prefix" "$@"
