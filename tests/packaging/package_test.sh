#!/usr/bin/env bash
# The Debian packages that a source package build made: the window's checked
# with desktop-file-validate and appstreamcli, the command's free of Qt and X,
# both installed by autopkgtest (its null runner, on this machine) to run
# debian/tests against them, the command run once more with the window's
# package gone, and both purged, leaving none of their files behind.
#   package_test.sh PACKAGES_DIR   (the .changes, .dsc and .deb files)
# Skipped (exit 77) unless run as root, and when a vintrel package is already
# installed: the test never replaces or removes one it did not install.
set -euo pipefail
packages=$1
names=(vintrel vintrel-turns)

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }
installed() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qv '^not-installed$'; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for name in "${names[@]}"; do
    ! installed "$name" || skip "a $name package is already on this machine"
done
changes=$(ls "$packages"/vintrel_*_amd64.changes)
window_deb=$(ls "$packages"/vintrel_*_amd64.deb)
command_deb=$(ls "$packages"/vintrel-turns_*_amd64.deb)

work=$(mktemp -d)
cleanup() {
    for name in "${names[@]}"; do
        ! installed "$name" || apt-get purge -y -q "$name" </dev/null >/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

for deb in "$window_deb" "$command_deb"; do
    dpkg-deb -x "$deb" "$work/contents"
done
for program in "$work"/contents/usr/bin/*; do
    if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
        fail "$(basename "$program") carries a run path"
    fi
done
desktop-file-validate "$work"/contents/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

# What the command needs, all the way down, is neither Qt nor X.
depends=$(dpkg-deb -f "$command_deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g')
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $depends | grep -v '^ ' | sort -u)
! grep -Ei 'qt|x11|xcb|libgl|wayland' <<<"$closure" || fail "vintrel-turns depends on the above"

autopkgtest "$changes" -- null || fail "the packages' autopkgtests"
dpkg -L "${names[@]}" >"$work/files"

apt-get purge -y -q vintrel </dev/null >/dev/null
[ "$(vintrel-turns 100 51 300 12 0.5)" = 3.92156862745098 ] || fail "vintrel-turns without the window's package"
apt-get purge -y -q vintrel-turns </dev/null >/dev/null
for name in "${names[@]}"; do
    ! installed "$name" || fail "dpkg still knows $name after the purge"
done

# A directory may stay only where another package has files in it (the root,
# "/.", belongs to every package and to none).
left=()
while read -r path; do
    [ "$path" != /. ] || continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$work/files"
[ ${#left[@]} = 0 ] || fail "left behind after the purge: ${left[*]}"
echo "installed, tested, ran alone and purged; nothing left of $(wc -l <"$work/files") paths"
