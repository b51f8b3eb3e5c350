#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses vintrel-turns from there as
# a user would: found on PATH, run from another folder, its manual page read.
#   installed_test.sh BUILD_DIR
set -euo pipefail
build=$1
holders=$(sed -n 's/^Copyright (c) //p' "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"
export PATH="$prefix/bin:$PATH"

[ "$(command -v vintrel-turns)" = "$prefix/bin/vintrel-turns" ]
[ "$(vintrel-turns -f 20 -a 25 -b 400 -d 0.25)" = 15 ]
[ "$(printf '100;50;300;12;0.5\n' | vintrel-turns --batch)" = "100;50;300;12;0.5;4" ]

page=$(gzip -dc "$prefix/share/man/man1/vintrel-turns.1.gz")
warnings=$(groff -ww -z -man <<<"$page" 2>&1)
[ -z "$warnings" ] || { echo "manual page: $warnings"; exit 1; }
grep -q '^\.SH SYNOPSIS' <<<"$page"
# The page's copyright line is LICENSE's, and it names that licence.
grep -qxF "Copyright \(co $holders" <<<"$page" || { echo "manual page: no 'Copyright $holders'"; exit 1; }
grep -qx 'License MIT: .*' <<<"$page" || { echo "manual page: no 'License MIT:' line"; exit 1; }
echo "installed vintrel-turns runs"
