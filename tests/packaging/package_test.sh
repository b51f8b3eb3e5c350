#!/usr/bin/env bash
# The Debian package on this machine: made by CPack from this build, checked by
# lintian, desktop-file-validate and appstreamcli, installed with apt-get, the
# installed program run on the virtual X server (started by the caller through
# xvfb-run) until its window shows, closed, and the package purged, leaving
# none of its files behind.
#   package_test.sh BUILD_DIR CPACK X_WINDOW_TOOL
# Skipped (exit 77) unless run as root, and when a vintrel package is already
# installed: the test never replaces or removes one it did not install.
set -euo pipefail
build=$1 cpack=$2 xtool=$3
title="Vintrel by Kelo"

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
if dpkg-query -W -f='${db:Status-Status}' vintrel 2>/dev/null | grep -qv '^not-installed$'; then
    skip "a vintrel package is already on this machine"
fi

work=$(mktemp -d)
chmod 755 "$work" # apt reads the package as its own user
installed=no
program=
cleanup() {
    [ -z "$program" ] || kill -9 "$program" 2>/dev/null || true
    if [ $installed = yes ]; then
        echo "purging the half-tested package"
        apt-get purge -y -q vintrel </dev/null >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"$cpack" --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
debs=("$work"/vintrel_*_amd64.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "CPack made no single vintrel_*_amd64.deb"
deb=${debs[0]}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"

# In the work folder: lintian leaves its ELF cache in TMPDIR.
TMPDIR=$work lintian --fail-on error,warning "$deb" || fail "lintian"
dpkg-deb -x "$deb" "$work/contents"
for program in "$work"/contents/usr/bin/*; do
    if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
        fail "$(basename "$program") carries a run path"
    fi
done
desktop-file-validate "$work"/contents/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 \
    "$deb" </dev/null >/dev/null
dpkg -L vintrel >"$work/files"

/usr/bin/vintrel &
program=$!
"$xtool" wait "$title" 20 || fail "the installed program showed no window"
"$xtool" close "$title"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the installed program did not end when its window was closed"
code=0
wait "$program" || code=$?
program=
[ "$code" = 0 ] || fail "the installed program ended with exit code $code"

apt-get purge -y -q vintrel </dev/null >/dev/null
installed=no
if dpkg-query -W -f='${db:Status-Status}' vintrel 2>/dev/null | grep -qv '^not-installed$'; then
    fail "dpkg still knows the package after the purge"
fi

# A directory may stay only where another package has files in it.
left=()
while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$work/files"
[ ${#left[@]} = 0 ] || fail "left behind after the purge: ${left[*]}"
echo "installed, ran, closed and purged; nothing left of $(wc -l <"$work/files") paths"
