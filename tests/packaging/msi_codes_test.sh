#!/usr/bin/env bash
# The installer that make_msi.cmake makes from a few small files and a copy
# of the installer's folder (INSTALLER: its description and FINISH script):
# the same files give the same bytes at another time, dated
# SOURCE_DATE_EPOCH; a change of any file, installed or describing, gives a
# new package code and keeps the product code; a new version, or the other
# architecture, gives new codes of both kinds.
#   msi_codes_test.sh CMAKE MAKE_MSI INSTALLER WIXL MSIBUILD MSIINFO FAKETIME
set -euo pipefail
cmake=$1 make_msi=$2 installer=$3 msiinfo=$6 faketime=$7
tools=(-D "WIXL=$4" -D "MSIBUILD=$5" -D "MSIINFO=$6" -D "FAKETIME=$7")
export SOURCE_DATE_EPOCH=1700000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# make_package FOLDER ARCH VERSION [COMMAND...]: FOLDER.msi from
# FOLDER/contents and FOLDER/installer, make_msi.cmake run through COMMAND if
# one is given.
make_package() {
    local folder=$1 arch=$2 version=$3
    shift 3
    "$@" "$cmake" "${tools[@]}" -D "WXS=$folder/installer/vintrel.wxs" -D "FINISH=$folder/installer/finish_package.sh" \
        -D "CONTENTS=$folder/contents" -D "OUTPUT=$folder.msi" -D "ARCH=$arch" -D "VERSION=$version" \
        -D "PUBLISHER=Vintrel developers" -P "$make_msi" >/dev/null
}
package_code() { TZ=UTC "$msiinfo" suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }
product_code() { "$msiinfo" export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }

base=$work/base
mkdir -p "$base/contents"
cp -r "$installer" "$base/installer"
printf 'MZ the program' >"$base/contents/vintrel.exe"
printf 'MZ the command' >"$base/contents/vintrel-turns.exe"
printf '\0\0\1\0' >"$base/contents/vintrel.ico"
printf 'The licence\n' >"$base/contents/LICENSE.txt"
make_package "$base" x64 0.1.0

# msiinfo writes the date in English whatever the locale, which date(1)'s
# parser reads in any locale too: compared as seconds.
created=$(TZ=UTC "$msiinfo" suminfo "$base.msi" | sed -n 's/^Created: //p')
[ "$(TZ=UTC date -d "$created" +%s 2>/dev/null)" = "$SOURCE_DATE_EPOCH" ] ||
    fail "the package is dated '$created', not by SOURCE_DATE_EPOCH ($SOURCE_DATE_EPOCH)"
[[ $(package_code "$base.msi") =~ ^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$ ]] ||
    fail "package code '$(package_code "$base.msi")' is not a GUID"

# CASE ARCH VERSION CHANGED BYTES PACKAGE_CODE PRODUCT_CODE: a copy of the files,
# touched 3 days ago, a line end added to the file CHANGED (- for none), made
# into a package at a clock 400 days ahead and compared with the first
# package (same: equal; new: different).
while read -r case arch version changed bytes package product; do
    folder=$work/$case
    cp -r "$base" "$folder"
    touch -d "3 days ago" "$folder"/contents/*
    [ "$changed" = - ] || echo >>"$folder/$changed"
    make_package "$folder" "$arch" "$version" "$faketime" -f +400d
    cmp -s "$base.msi" "$folder.msi" && actual_bytes=same || actual_bytes=new
    [ "$(package_code "$base.msi")" = "$(package_code "$folder.msi")" ] && actual_package=same || actual_package=new
    [ "$(product_code "$base.msi")" = "$(product_code "$folder.msi")" ] && actual_product=same || actual_product=new
    [ "$actual_bytes $actual_package $actual_product" = "$bytes $package $product" ] ||
        fail "$case: bytes, package code, product code are $actual_bytes $actual_package $actual_product," \
            "not $bytes $package $product"
done <<'CASES'
again       x64 0.1.0 -                          same same same
program     x64 0.1.0 contents/vintrel.exe       new  new  same
command     x64 0.1.0 contents/vintrel-turns.exe new  new  same
licence     x64 0.1.0 contents/LICENSE.txt       new  new  same
description x64 0.1.0 installer/vintrel.wxs      new  new  same
newer       x64 0.2.0 -                          new  new  new
x86         x86 0.1.0 -                          new  new  new
CASES
exit $failed
