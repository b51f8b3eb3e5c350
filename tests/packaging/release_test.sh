#!/usr/bin/env bash
# A release is the same bytes wherever and whenever it is built: scripts/release
# runs twice on the working folder's tracked files, the second time as on
# another builder's machine: in another folder (other build paths, of another
# length), at a clock 400 days ahead, under a German locale, in a time zone 14
# hours ahead, with a umask that hides files from others, on half the CPUs and
# with another HOME. The same files must come out, each byte for byte, and
# SHA256SUMS must check them. On a difference the file is named, with the
# start of what diffoscope finds in it. The first build's source and binary
# packages are left in PACKAGES_DIR.
#   release_test.sh SOURCE_DIR PACKAGES_DIR
set -euo pipefail
root=$1 packages=$2
names=(SHA256SUMS vintrel-VERSION-windows-x64.zip vintrel-VERSION-x64.msi vintrel-VERSION-windows-x86.zip
    vintrel-VERSION-x86.msi vintrel-VERSION.tar.gz vintrel-web-VERSION.zip vintrel_DEBIAN_amd64.deb
    vintrel-turns_DEBIAN_amd64.deb)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$packages"
# The two builds run at once, each writing its own log, shown whole after.
"$root/scripts/release" --allow-dirty --work "$work/first" --dist "$work/dist-first" >"$work/first.log" 2>&1 &
first=$! first_status=0 second_status=0

# The other machine's locales, built here as a user can (LOCPATH): German, and
# C.UTF-8, which the tools may ask for.
locales=$work/locales
mkdir -p "$locales" "$work/other-home"
localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"
localedef -i C -f UTF-8 "$locales/C.UTF-8"
# The first half (at least one) of the CPUs this test may run on.
half_of_the_cpus() {
    local cpus=() range
    for range in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr , ' '); do
        mapfile -t -O ${#cpus[@]} cpus < <(seq "${range%-*}" "${range#*-}")
    done
    local IFS=,
    echo "${cpus[*]:0:$(((${#cpus[@]} + 1) / 2))}"
}
(
    umask 077
    env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de TZ=GMT-14 HOME="$work/other-home" \
        taskset -c "$(half_of_the_cpus)" \
        faketime -f +400d "$root/scripts/release" --allow-dirty --work "$work/second/elsewhere" --dist "$work/dist-second"
) >"$work/second.log" 2>&1 || second_status=$?
wait $first || first_status=$?
cat "$work/first.log" "$work/second.log"
[ "$first_status" = 0 ] && [ "$second_status" = 0 ] ||
    { echo "FAILED: the first build ended with $first_status, the second with $second_status"; exit 1; }

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# The files, each named with the version (the Debian packages with theirs).
version=$(sed -n 's/^project(vintrel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
debian=$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion)
names=("${names[@]//VERSION/$version}")
expected=$(printf '%s\n' "${names[@]//DEBIAN/$debian}" | LC_ALL=C sort)
made=$(LC_ALL=C ls "$work/dist-first")
[ "$made" = "$expected" ] || fail "the release made
$made
not
$expected"
(cd "$work/dist-first" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check the files"
listed=$(sed 's/^[0-9a-f]\{64\}  //' "$work/dist-first/SHA256SUMS")
[ "$listed" = "$(LC_ALL=C sort <<<"$listed")" ] || fail "SHA256SUMS is not in the order of the names' bytes"
[ "$listed" = "$(grep -vx SHA256SUMS <<<"$expected")" ] || fail "SHA256SUMS lists
$listed
not every other file"

for file in $({ ls "$work/dist-first"; ls "$work/dist-second"; } | LC_ALL=C sort -u); do
    first=$work/dist-first/$file second=$work/dist-second/$file
    if [ ! -f "$first" ] || [ ! -f "$second" ]; then
        fail "$file is made by one build only"
    elif ! cmp -s "$first" "$second"; then
        fail "$file differs between the builds; diffoscope says:"
        diffoscope --no-progress --text - "$first" "$second" 2>&1 | head -n 40 || true
    fi
done
mkdir -p "$packages"
find "$work/first/vintrel-$version/build-debian" -maxdepth 1 -type f -exec cp -t "$packages" {} +
[ $failed = 0 ] && echo "Both builds made the same bytes:" && cat "$work/dist-first/SHA256SUMS"
exit $failed
