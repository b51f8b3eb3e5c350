#!/usr/bin/env bash
# The installer under Wine on a virtual X server (started by the caller
# through xvfb-run), in a fresh prefix of its own: it installs the programs,
# the licence and the Start-menu shortcut for all users, with an uninstall
# entry; the installed program runs; uninstalling leaves nothing of ours. A
# newer version, made here by WIXL from the same WXS and CONTENTS_FOLDER,
# replaces it.
#   installer_test.sh WINE_RUN MSI PROGRAM_FOLDER TURNS_FOLDER DRIVER WORK_FOLDER VERSION PUBLISHER \
#                     WIXL WXS CONTENTS_FOLDER
set -euo pipefail
wine_run=$1 msi=$2 programs=$3 turns=$4 driver=$5 work=$6 version=$7 publisher=$8 wixl=$9 wxs=${10} contents=${11}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix="$work/prefix"
failed=0
fail() { echo "FAILED: $*"; failed=1; }

windows_path() { echo "Z:${1//\//\\}"; }
stop_wine() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null && WINEPREFIX="$prefix" wineserver -w || true; }
wine_in_prefix() { "$wine_run" "$prefix" "$@"; }

stop_wine
rm -rf "$work"
mkdir -p "$work"
trap stop_wine EXIT
export FONTCONFIG_FILE="$here/wine-fonts.conf" XDG_CACHE_HOME="$work/cache"
wine_in_prefix reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wine_in_prefix reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null

installed="$prefix/drive_c/Program Files/Vintrel"
# Windows puts a per-machine package's shortcut in the Start menu of all
# users; Wine 8 in that of the user who installs.
shortcuts=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vintrel.lnk"
           "$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vintrel.lnk")
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
product_code=$(product_code "$msi")
uninstall_key="$uninstall_keys\\$product_code"
[ -n "$product_code" ] || fail "no ProductCode in $msi"

# reg_value KEY NAME: the value's data, or nothing.
reg_value() {
    wine_in_prefix reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p" || true
}

install_package() {
    echo "installing $1"
    wine_in_prefix msiexec /i "$(windows_path "$1")" /qn || fail "msiexec /i $(basename "$1") ended with $?"
}

check_files() {
    for file in "$programs/vintrel.exe" "$turns/vintrel-turns.exe"; do
        cmp -s "$file" "$installed/$(basename "$file")" || fail "$(basename "$file") is not installed as built"
    done
    [ -s "$installed/LICENSE.txt" ] || fail "no LICENSE.txt"
}

install_package "$msi"
check_files
shortcut=$(ls "${shortcuts[@]}" 2>/dev/null || true)
[ -n "$shortcut" ] || fail "no shortcut in the Start menu"
[ -n "$shortcut" ] && { grep -aqi 'Vintrel\\vintrel.exe' "$shortcut" || strings -e l "$shortcut" | grep -qi 'Vintrel\\vintrel.exe'; } ||
    fail "the shortcut does not point at the installed program"

# check_value KEY NAME DATA
check_value() {
    local actual
    actual=$(reg_value "$1" "$2")
    [ "$actual" = "$3" ] || fail "uninstall entry's $2 is '$actual', not '$3'"
}
check_value "$uninstall_key" DisplayName Vintrel
check_value "$uninstall_key" DisplayVersion "$version"
check_value "$uninstall_key" Publisher "$publisher"
# Wine 8 writes no DisplayIcon; Windows takes it from ARPPRODUCTICON.
icon=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ARPPRODUCTICON\t//p')
[ -n "$icon" ] && msiinfo export "$msi" Icon | tr -d '\r' | grep -q "^$icon\s" ||
    fail "the uninstall entry has no icon"

echo "starting the installed program"
"$wine_run" "$prefix" "$driver" 'C:\Program Files\Vintrel' "$(windows_path "$work")" \
    "Enter after start computes the default turn count" "closing ends with exit code 0" || fail "the installed program"

# uninstall_package MSI UNINSTALL_KEY...: nothing of ours is left.
uninstall_package() {
    local msi=$1 key left
    shift
    echo "uninstalling $msi"
    wine_in_prefix msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x $(basename "$msi") ended with $?"
    [ ! -e "$installed" ] || fail "left behind: $(ls -A "$installed")"
    for left in "${shortcuts[@]}"; do [ ! -e "$left" ] || fail "left behind: $left"; done
    for key in "$@" 'HKLM\Software\Vintrel'; do
        ! wine_in_prefix reg query "$key" >/dev/null 2>&1 || fail "left behind: $key"
    done
}

uninstall_package "$msi" "$uninstall_key"

# The same package one version on (MSI compares the first three numbers).
IFS=. read -r major minor build _ <<<"$version"
newer_version="$major.${minor:-0}.$((${build:-0} + 1))"
newer="$work/vintrel-$newer_version-x64.msi"
(cd "$contents" && "$wixl" --arch x64 --output "$newer" -D Version="$newer_version" -D "Publisher=$publisher" "$wxs") ||
    fail "wixl could not make version $newer_version"
newer_key="$uninstall_keys\\$(product_code "$newer")"
install_package "$msi"
install_package "$newer"
check_files
# One entry is left, the newer version's: the older one's has gone with it.
entries=$(wine_in_prefix reg query "$uninstall_keys" /s | tr -d '\r' | grep -c '^ *DisplayName *REG_SZ *Vintrel$' || true)
[ "$entries" = 1 ] || fail "$entries uninstall entries named Vintrel after the upgrade, not 1"
check_value "$newer_key" DisplayVersion "$newer_version"
uninstall_package "$newer" "$newer_key" "$uninstall_key"
exit $failed
