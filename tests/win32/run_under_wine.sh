#!/usr/bin/env bash
# The Windows program under Wine on a virtual X server (started for it
# by with_x_server.sh), driven from the outside by vintrel_driver.exe, in a fresh
# Wine prefix of its own whose wineserver is stopped and which is removed at
# the end, on a screen of DPI pixels per inch. Also saves a picture of the main
# window as SCREENSHOT.
# The driver runs the CASEs named, or every case.
#   run_under_wine.sh WINE_RUN PROGRAM_FOLDER DRIVER WORK_FOLDER DPI SCREENSHOT [CASE...]
set -euo pipefail
wine_run=$1 programs=$2 driver=$3 work=$4 dpi=$5 screenshot=$6
source "$(dirname "${BASH_SOURCE[0]}")/fresh_prefix.sh"

windows_path() { echo "Z:${1//\//\\}"; }

# No window manager runs here: Wine draws the window frames itself, as
# Windows does. A crash ends the program instead of waiting in a debugger.
"$wine_run" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
"$wine_run" "$prefix" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f \
    >/dev/null
# Wine 8 reads the resolution from the user's LogPixels (before the machine's,
# under Hardware Profiles\Current\Software\Fonts) as each program starts.
"$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

"$wine_run" "$prefix" "$driver" --screenshot "$(windows_path "$programs")" "$(windows_path "$work")" \
    >"$work/screenshot.log" &
shown=$!
for _ in $(seq 600); do
    grep -q ready "$work/screenshot.log" && break
    kill -0 $shown 2>/dev/null || break
    sleep 0.1
done
grep -q ready "$work/screenshot.log" || { cat "$work/screenshot.log"; echo "the window was not shown"; exit 1; }
import -window root -crop "$(sed -n 's/^ready \([0-9x+]*\).*/\1/p' "$work/screenshot.log")" +repage "$screenshot"
touch "$work/screenshot-taken"
wait $shown

shift 6
"$wine_run" "$prefix" "$driver" "$(windows_path "$programs")" "$(windows_path "$work")" "$@"
