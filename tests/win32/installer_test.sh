#!/usr/bin/env bash
# The installer under Wine on a virtual X server (started for it
# by with_x_server.sh), in a fresh prefix of its own (removed at the end), once
# for the current user and once for all users: it installs the programs, the
# licence and the Start-menu shortcut, with an uninstall entry, and puts its
# folder on that scope's PATH, where a new cmd finds vintrel-turns; the
# installed program runs; uninstalling leaves nothing of ours and PATH as it
# was. A newer version, made here by WIXL and FINISH from the same WXS and
# CONTENTS_FOLDER, replaces it. OTHER_MSI, if given, is the same version's
# package for the other architecture: installed first, it is replaced by MSI,
# so that one Vintrel is installed.
#   installer_test.sh WINE_RUN MSI ARCH PROGRAM_FOLDER TURNS_FOLDER DRIVER WORK_FOLDER VERSION PUBLISHER \
#                     WIXL WXS CONTENTS_FOLDER MSIBUILD FINISH [OTHER_MSI]
set -euo pipefail
wine_run=$1 msi=$2 arch=$3 programs=$4 turns=$5 driver=$6 work=$7 version=$8 publisher=$9 wixl=${10}
wxs=${11} contents=${12} msibuild=${13} finish=${14} other_msi=${15:-}
failed=0
fail() { echo "FAILED: $*"; failed=1; }

windows_path() { echo "Z:${1//\//\\}"; }
wine_in_prefix() { "$wine_run" "$prefix" "$@"; }
# The registry in the view the package writes, the 64-bit one for x64 and
# the 32-bit one for x86: where Wine has its 32-bit part, a plain `reg` is
# the 32-bit one, so the view is always named. Files for all users go to the
# Program Files folder of the package's architecture.
case $arch in
    x64) own_view=/reg:64 machine_files="Program Files" ;;
    x86) own_view=/reg:32 machine_files="Program Files (x86)" ;;
    *) echo "installer_test.sh: ARCH is '$arch', not x64 or x86" >&2; exit 2 ;;
esac
views=(/reg:64 /reg:32)
reg_in_view() { wine_in_prefix reg "$@" "$own_view"; }

source "$(dirname "${BASH_SOURCE[0]}")/fresh_prefix.sh"
mkdir -p "$work/elsewhere"
wine_in_prefix reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wine_in_prefix reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null
# A PATH of the user's own, as Windows 10 gives every user, to be kept.
reg_in_view add 'HKCU\Environment' /v PATH /t REG_EXPAND_SZ /d '%USERPROFILE%\bin' /f >/dev/null

user_home="$prefix/drive_c/users/$(id -un)"
user_shortcut="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vintrel.lnk"
# Windows puts a per-machine package's shortcut in the Start menu of all
# users; Wine 8 in that of the user who installs.
machine_shortcuts=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vintrel.lnk" "$user_shortcut")
user_folder="$user_home/AppData/Local/Programs/Vintrel"
machine_folder="$prefix/drive_c/$machine_files/Vintrel"
# Where either architecture's package puts its files for all users.
machine_folders=("$prefix/drive_c/Program Files/Vintrel" "$prefix/drive_c/Program Files (x86)/Vintrel")
user_path_key='HKCU\Environment'
machine_path_key='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
product_code=$(product_code "$msi")
[ -n "$product_code" ] || fail "no ProductCode in $msi"

# use_scope user|machine: what an install for that scope gives and where.
use_scope() {
    if [ "$1" = user ]; then
        scope="the current user"
        # Windows Installer empties ALLUSERS for MSIINSTALLPERUSER=1; Wine 8,
        # whose user is always an administrator, makes it 1 whatever
        # MSIINSTALLPERUSER says. Here it is given as Windows makes it.
        properties=(ALLUSERS=) installed=$user_folder shortcuts=("$user_shortcut")
        path_key=$user_path_key other_path_key=$machine_path_key own_root=HKCU other_root=HKLM
    else
        scope="all users"
        properties=(MSIINSTALLPERUSER=) installed=$machine_folder shortcuts=("${machine_shortcuts[@]}")
        path_key=$machine_path_key other_path_key=$user_path_key own_root=HKLM other_root=HKCU
    fi
    installed_windows="C:\\$(echo "${installed#"$prefix/drive_c/"}" | tr / '\\')"
}

# reg_value KEY NAME: the value's data, or nothing.
reg_value() {
    reg_in_view query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//Ip" || true
}
# path_entries KEY: the PATH under KEY, an entry a line. Wine 8 leaves the
# separator of an entry it removes: an empty entry is no entry.
path_entries() { reg_value "$1" PATH | tr ';' '\n' | sed '/^$/d'; }
user_path=$(path_entries "$user_path_key") machine_path=$(path_entries "$machine_path_key")
original_path() { if [ "$1" = "$user_path_key" ]; then echo "$user_path"; else echo "$machine_path"; fi; }

# turns_by_name: what vintrel-turns prints, started by name from a new cmd
# elsewhere than where it is installed.
turns_by_name() {
    (cd "$work/elsewhere" && wine_in_prefix cmd /c 'vintrel-turns 100 51 300 12 0.5' 2>/dev/null | tr -d '\r') || true
}
expected_turns=3.92156862745098
[ "$(turns_by_name)" != "$expected_turns" ] || fail "vintrel-turns runs by name before any install"

# Windows starts a per-user install without asking for an administrator when
# the package says it needs none (summary information's word count, bit 8)
# and lets MSIINSTALLPERUSER choose the scope (ALLUSERS=2).
check_needs_no_administrator() {
    local word_count properties
    word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
    [ $((${word_count:-0} & 8)) = 8 ] || fail "the package asks for an administrator (word count ${word_count:-none})"
    properties=$(msiinfo export "$msi" Property | tr -d '\r')
    grep -qx $'ALLUSERS\t2' <<<"$properties" && grep -qx $'MSIINSTALLPERUSER\t1' <<<"$properties" ||
        fail "the package does not install for the current user by default"
}
check_needs_no_administrator

install_package() {
    echo "installing $(basename "$1") for $scope"
    wine_in_prefix msiexec /i "$(windows_path "$1")" "${properties[@]}" /qn ||
        fail "msiexec /i $(basename "$1") ended with $?"
}

check_files() {
    for file in "$programs/vintrel.exe" "$turns/vintrel-turns.exe"; do
        cmp -s "$file" "$installed/$(basename "$file")" || fail "$(basename "$file") is not installed as built"
    done
    [ -s "$installed/LICENSE.txt" ] || fail "no LICENSE.txt"
}

check_shortcut() {
    local shortcut target="$installed_windows\\vintrel.exe"
    shortcut=$(ls "${shortcuts[@]}" 2>/dev/null || true)
    [ -n "$shortcut" ] || { fail "no shortcut in the Start menu"; return; }
    grep -aqiF "$target" "$shortcut" || strings -e l "$shortcut" | grep -qiF "$target" ||
        fail "the shortcut does not point at $target"
}

# uninstall_entry CODE: the uninstall entry's key, under HKCU or HKLM (where
# Wine 8 writes it for either scope).
uninstall_entry() {
    local root
    for root in HKCU HKLM; do
        if reg_in_view query "$root\\$uninstall_keys\\$1" >/dev/null 2>&1; then
            printf "%s\n" "$root\\$uninstall_keys\\$1"
            return
        fi
    done
    printf "%s\n" "HKLM\\$uninstall_keys\\$1"
}

# check_value KEY NAME DATA
check_value() {
    local actual
    actual=$(reg_value "$1" "$2")
    [ "$actual" = "$3" ] || fail "uninstall entry's $2 is '$actual', not '$3'"
}

check_uninstall_entry() {
    local key icon
    key=$(uninstall_entry "$product_code")
    check_value "$key" DisplayName Vintrel
    check_value "$key" DisplayVersion "$version"
    check_value "$key" Publisher "$publisher"
    # Wine 8 writes no DisplayIcon; Windows takes it from ARPPRODUCTICON. The
    # Icon table's export writes its icons into a folder Icon where it runs.
    icon=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ARPPRODUCTICON\t//p')
    [ -n "$icon" ] && (cd "$work" && msiinfo export "$msi" Icon) | tr -d '\r' | grep -q "^$icon\s" ||
        fail "the uninstall entry has no icon"
}

# The package's own values go under HKCU for one user, HKLM for all.
check_scope_of_values() {
    reg_in_view query "$own_root\\Software\\Vintrel" >/dev/null 2>&1 || fail "nothing under $own_root\\Software\\Vintrel"
    ! reg_in_view query "$other_root\\Software\\Vintrel" >/dev/null 2>&1 ||
        fail "an install for $scope wrote $other_root\\Software\\Vintrel"
}

# check_path: the install folder once at the end of this scope's PATH, the
# other PATH as it was.
check_path() {
    local expected
    expected=$(printf '%s\n%s' "$(original_path "$path_key")" "$installed_windows\\" | sed '/^$/d')
    [ "$(path_entries "$path_key")" = "$expected" ] ||
        fail "$path_key's PATH is '$(reg_value "$path_key" PATH)', not the old one and '$installed_windows\\'"
    [ "$(path_entries "$other_path_key")" = "$(original_path "$other_path_key")" ] ||
        fail "an install for $scope changed $other_path_key's PATH to '$(reg_value "$other_path_key" PATH)'"
}

check_installed() {
    check_files
    check_shortcut
    check_uninstall_entry
    check_scope_of_values
    check_path
}

# installed_products: the product codes of the uninstall entries named
# Vintrel, in either root and either view of the registry: what the list of
# installed programs shows.
installed_products() {
    local root view
    for root in HKCU HKLM; do
        for view in "${views[@]}"; do
            wine_in_prefix reg query "$root\\$uninstall_keys" /s "$view" 2>/dev/null || true
        done
    done | tr -d '\r' |
        awk '/^HKEY_/ { key = $0 } /^ *DisplayName *REG_SZ *Vintrel$/ { n = split(key, part, "\\"); print part[n] }' |
        sort -u
}

# uninstall_package MSI UNINSTALL_CODE...: nothing of ours is left, in
# either view of the registry, and both PATHs are as they were.
uninstall_package() {
    local msi=$1 code left key view
    shift
    echo "uninstalling $(basename "$msi") for $scope"
    wine_in_prefix msiexec /x "$(windows_path "$msi")" "${properties[@]}" /qn ||
        fail "msiexec /x $(basename "$msi") ended with $?"
    for left in "$user_folder" "${machine_folders[@]}" "${machine_shortcuts[@]}"; do
        [ ! -e "$left" ] || fail "left behind: $left"
    done
    for key in HKCU HKLM; do
        for view in "${views[@]}"; do
            for code in "$@"; do
                ! wine_in_prefix reg query "$key\\$uninstall_keys\\$code" "$view" >/dev/null 2>&1 ||
                    fail "left behind: $key\\$uninstall_keys\\$code ($view)"
            done
            ! wine_in_prefix reg query "$key\\Software\\Vintrel" "$view" >/dev/null 2>&1 ||
                fail "left behind: $key\\Software\\Vintrel ($view)"
        done
    done
    for key in "$user_path_key" "$machine_path_key"; do
        [ "$(path_entries "$key")" = "$(original_path "$key")" ] ||
            fail "$key's PATH after uninstalling is '$(reg_value "$key" PATH)'"
    done
}

# install_run_and_uninstall: the package on its own for the current scope.
install_run_and_uninstall() {
    install_package "$msi"
    check_installed
    [ "$(turns_by_name)" = "$expected_turns" ] || fail "vintrel-turns by name from a new cmd: '$(turns_by_name)'"
    echo "starting the installed program"
    "$wine_run" "$prefix" "$driver" "$installed_windows" "$(windows_path "$work")" \
        "Enter after start computes the default turn count" "closing ends with exit code 0" ||
        fail "the installed program"
    uninstall_package "$msi" "$product_code"
}

# The same package one version on (MSI compares the first three numbers).
IFS=. read -r major minor build _ <<<"$version"
newer_version="$major.${minor:-0}.$((${build:-0} + 1))"
newer="$work/vintrel-$newer_version-$arch.msi"
(cd "$contents" && "$wixl" --arch "$arch" --output "$newer" -D Arch="$arch" -D Version="$newer_version" \
    -D "Publisher=$publisher" "$wxs" && "$finish" "$msibuild" msiinfo "$newer") || fail "wixl could not make version $newer_version"
newer_code=$(product_code "$newer" || true)

# upgrade_and_uninstall: the newer version replaces the older one installed
# for the current scope.
upgrade_and_uninstall() {
    install_package "$msi"
    install_package "$newer"
    check_files
    check_path
    # One entry is left, the newer version's: the older one's has gone with it.
    [ "$(installed_products)" = "$newer_code" ] ||
        fail "after the upgrade the installed products are '$(installed_products)', not $newer_code"
    check_value "$(uninstall_entry "$newer_code")" DisplayVersion "$newer_version"
    uninstall_package "$newer" "$newer_code" "$product_code"
}

# replace_other_and_uninstall: the other architecture's package of this
# version, installed first for the current scope, is replaced by this one:
# one Vintrel is installed, this one, and nothing of the other is left.
replace_other_and_uninstall() {
    install_package "$other_msi"
    [ "$(installed_products)" = "$other_code" ] || fail "$(basename "$other_msi") is not installed on its own"
    install_package "$msi"
    check_installed
    [ "$(installed_products)" = "$product_code" ] ||
        fail "after $(basename "$msi") over $(basename "$other_msi") the installed products are" \
            "'$(installed_products)', not $product_code"
    uninstall_package "$msi" "$product_code" "$other_code"
}
if [ -n "$other_msi" ]; then
    [ -f "$other_msi" ] || fail "no $other_msi: both architectures are built first (scripts/build-windows)"
    other_code=$(product_code "$other_msi" 2>/dev/null || true)
    [ -n "$other_code" ] && [ "$other_code" != "$product_code" ] ||
        fail "$(basename "$other_msi")'s product code '$other_code' is not one of its own"
fi

for each_scope in user machine; do
    use_scope "$each_scope"
    install_run_and_uninstall
    upgrade_and_uninstall
    [ -z "$other_msi" ] || replace_other_and_uninstall
done
exit $failed
