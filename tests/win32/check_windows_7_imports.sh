#!/usr/bin/env bash
# Windows 7 SP1 refuses to start a program that imports a function it lacks.
# Fails when an executable imports, by name, one of the newer functions below:
# those the programs look up at run time, and the others of Windows 8 to 11
# that a Win32 program of ours could come to call.
#   check_windows_7_imports.sh OBJDUMP EXECUTABLE...
set -euo pipefail
objdump=$1
shift
newer_functions=(
    # Windows 10 1607 on: each monitor's resolution.
    GetDpiForWindow AdjustWindowRectExForDpi GetDpiForSystem GetSystemMetricsForDpi SystemParametersInfoForDpi
    SetProcessDpiAwarenessContext SetThreadDpiAwarenessContext GetWindowDpiAwarenessContext
    GetAwarenessFromDpiAwarenessContext EnableNonClientDpiScaling
    # Windows 8.1: the same in shcore.dll.
    GetDpiForMonitor SetProcessDpiAwareness GetProcessDpiAwareness
    # Windows 10 1709: UI Automation's notification.
    UiaRaiseNotificationEvent
    # Windows 8 on, in kernel32.
    GetSystemTimePreciseAsFileTime CreateFile2 GetCurrentPackageFullName GetCurrentPackageId
    SetThreadDescription GetThreadDescription
)
failed=0
for exe in "$@"; do
    imports=$("$objdump" -p "$exe" | awk '/DLL Name:/ { dll = $3; next }
        dll && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll ":" $3 }
        /^$/ { dll = "" }')
    count=$(wc -l <<<"$imports")
    echo "$exe: $count functions imported by name"
    # An empty list would pass every check below: the listing was not read.
    if ! grep -q '^KERNEL32.dll:GetProcAddress$' <<<"$imports"; then
        echo "$exe: the imports could not be read (no GetProcAddress from KERNEL32.dll)"
        failed=1
    fi
    for name in "${newer_functions[@]}"; do
        if grep -q ":$name\$" <<<"$imports"; then
            echo "$exe imports $name, which Windows 7 SP1 lacks"
            failed=1
        fi
    done
done
exit $failed
