#!/usr/bin/env bash
# A release is the same bytes wherever and whenever it is built: scripts/release
# runs twice on the working folder's tracked files, the second time in another
# folder (other build paths, of another length) at a clock 400 days ahead;
# the same files must come out, each byte for byte, and SHA256SUMS must check
# them. On a difference the file is named, with the start of what diffoscope
# finds in it.
#   release_test.sh SOURCE_DIR
set -euo pipefail
root=$1
names=(SHA256SUMS vintrel-VERSION-windows-x64.zip vintrel-VERSION-x64.msi vintrel-VERSION-windows-x86.zip
    vintrel-VERSION-x86.msi vintrel-VERSION.tar.gz vintrel-web-VERSION.zip vintrel_VERSION_amd64.deb)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/scripts/release" --allow-dirty --work "$work/first" --dist "$work/dist-first"
faketime -f +400d "$root/scripts/release" --allow-dirty --work "$work/second/elsewhere" --dist "$work/dist-second"

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

# The eight files, each named with the version.
version=$(sed -n 's/^project(vintrel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
expected=$(printf '%s\n' "${names[@]//VERSION/$version}" | sort)
made=$(ls "$work/dist-first")
[ "$made" = "$expected" ] || fail "the release made
$made
not
$expected"
(cd "$work/dist-first" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check the files"
listed=$(sed 's/^[0-9a-f]\{64\}  //' "$work/dist-first/SHA256SUMS" | sort)
[ "$listed" = "$(grep -vx SHA256SUMS <<<"$expected")" ] || fail "SHA256SUMS lists
$listed
not every other file"

for file in $({ ls "$work/dist-first"; ls "$work/dist-second"; } | sort -u); do
    first=$work/dist-first/$file second=$work/dist-second/$file
    if [ ! -f "$first" ] || [ ! -f "$second" ]; then
        fail "$file is made by one build only"
    elif ! cmp -s "$first" "$second"; then
        fail "$file differs between the builds; diffoscope says:"
        diffoscope --no-progress --text - "$first" "$second" 2>&1 | head -n 40 || true
    fi
done
[ $failed = 0 ] && echo "Both builds made the same bytes:" && cat "$work/dist-first/SHA256SUMS"
exit $failed
