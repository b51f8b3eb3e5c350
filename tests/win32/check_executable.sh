#!/usr/bin/env bash
# What a Windows user gets: one file under 1 MiB that imports only DLLs that
# ship with Windows, with its icon and its application manifest, which names
# the project's VERSION (padded to Windows' four numbers).
#   check_executable.sh OBJDUMP EXECUTABLE VERSION
set -euo pipefail
objdump=$1 exe=$2 version=$3
failed=0
fail() { echo "$*"; failed=1; }

size=$(stat -c %s "$exe")
echo "size: $size bytes"
[ "$size" -lt $((1024 * 1024)) ] || fail "not under 1 MiB"

# The DLLs of Windows itself that a Win32 program of ours may need.
windows_dlls="kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll advapi32.dll shell32.dll"
# COM and Active Accessibility, for screen readers.
windows_dlls+=" ole32.dll oleaut32.dll oleacc.dll"
for dll in $("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p'); do
    echo "imports: $dll"
    case " $windows_dlls " in
    *" ${dll,,} "*) ;;
    *) fail "imports $dll, which does not ship with Windows" ;;
    esac
done

strings -e l "$exe" | grep -qx MAINICON || fail "no MAINICON resource"
IFS=. read -r -a numbers <<<"$version"
while [ ${#numbers[@]} -lt 4 ]; do numbers+=(0); done
manifest_version=$(IFS=.; echo "${numbers[*]}")
for needed in "name=\"Vintrel\" version=\"$manifest_version\"" 'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' '>true/pm</dpiAware>' '>PerMonitorV2</dpiAwareness>'; do
    grep -qaF "$needed" "$exe" || fail "the manifest lacks $needed"
done
exit $failed
