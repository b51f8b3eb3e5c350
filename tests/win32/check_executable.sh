#!/usr/bin/env bash
# What a Windows user gets: one file under 1 MiB for the processor ARCHITECTURE
# (amd64 or x86) that imports only DLLs that ship with Windows, with its icon
# and its application manifest, which names the project's VERSION (padded to
# Windows' four numbers), the same processor and the versions of Windows it is
# made for.
#   check_executable.sh OBJDUMP EXECUTABLE VERSION ARCHITECTURE
set -euo pipefail
objdump=$1 exe=$2 version=$3 architecture=$4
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

declare -A pe_formats=([amd64]=pei-x86-64 [x86]=pei-i386)
"$objdump" -f "$exe" | grep -q "file format ${pe_formats[$architecture]}\$" ||
    fail "not a program for $architecture: $("$objdump" -f "$exe" | grep -o 'file format .*')"

strings -e l "$exe" | grep -qx MAINICON || fail "no MAINICON resource"
IFS=. read -r -a numbers <<<"$version"
while [ ${#numbers[@]} -lt 4 ]; do numbers+=(0); done
manifest_version=$(IFS=.; echo "${numbers[*]}")
for needed in "name=\"Vintrel\" version=\"$manifest_version\" processorArchitecture=\"$architecture\"" 'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' '>true/pm</dpiAware>' '>PerMonitorV2</dpiAwareness>'; do
    grep -qaF "$needed" "$exe" || fail "the manifest lacks $needed"
done
# Windows 7, 8, 8.1, and 10 and 11, each of which then runs it as made for it.
for system in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
    1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    grep -qaF "<supportedOS Id=\"{$system}\"/>" "$exe" || fail "the manifest does not name the system $system"
done
exit $failed
