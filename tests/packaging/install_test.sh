#!/usr/bin/env bash
# `cmake --install` as a distribution's packaging runs it: into DESTDIR, under
# the prefix given, every file in the folder GNUInstallDirs names; nothing
# outside DESTDIR's prefix. The installed programs run from there: the
# command computes, the window starts on Qt's offscreen platform and ends
# cleanly when told to.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=/opt/vintrel-test
stage=$(mktemp -d)
program=
cleanup() {
    [ -z "$program" ] || kill -9 "$program" 2>/dev/null || true
    rm -rf "$stage"
}
trap cleanup EXIT

fail() { echo "FAILED: $*"; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
outside=$(find "$stage" -mindepth 1 -not -path "$root" -not -path "$root/*" -not -path "$stage/opt")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"
for file in bin/vintrel bin/vintrel-turns share/applications/vintrel.desktop \
    share/metainfo/invalid.vintrel.Vintrel.metainfo.xml share/icons/hicolor/scalable/apps/vintrel.svg \
    share/icons/hicolor/48x48/apps/vintrel.png share/pixmaps/vintrel.xpm \
    share/man/man1/vintrel.1.gz share/man/man1/vintrel-turns.1.gz; do
    [ -f "$root/$file" ] || fail "no $prefix/$file"
done

got=$("$root/bin/vintrel-turns" 100 51 300 12 0.5) || fail "the installed vintrel-turns failed"
[ "$got" = 3.92156862745098 ] || fail "the installed vintrel-turns gave '$got'"

# The window is up once Qt's platform is loaded and the program sleeps in its
# event loop; then it is ended as a session's end ends it.
QT_QPA_PLATFORM=offscreen "$root/bin/vintrel" &
program=$!
waiting() {
    grep -q 'libqoffscreen\.so' "/proc/$program/maps" 2>/dev/null && [[ $(ps -o stat= -p "$program") == S* ]]
}
for _ in $(seq 300); do
    waiting && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
waiting || fail "the installed window did not start on the offscreen platform"
kill -TERM "$program"
code=0
wait "$program" || code=$?
program=
[ "$code" = 0 ] || fail "the installed window ended with exit code $code"
echo "installed under DESTDIR$prefix; the command and the window run from there"
