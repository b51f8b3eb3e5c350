#!/usr/bin/env bash
# The package's copyright file against LICENSE: our files under Expat with
# LICENSE's copyright holders, and the stand-alone Expat paragraph holding
# LICENSE's terms word for word once its continuation lines are undone.
#   copyright_test.sh COPYRIGHT LICENSE
set -euo pipefail
copyright=$1 licence=$2

fail() { echo "FAILED: $*"; exit 1; }

# paragraph FIRST_LINE: the paragraph of the copyright file that starts so.
paragraph() {
    awk -v first="$1" 'BEGIN { RS = ""; FS = "\n" } $1 == first { print; found = 1; exit } END { exit !found }' "$copyright"
}

files=$(paragraph 'Files: *') || fail "no 'Files: *' paragraph"
grep -qx 'License: Expat' <<<"$files" || fail "'Files: *' is not under Expat"
holders=$(sed -n 's/^Copyright (c) //p' "$licence")
grep -qxF "Copyright: $holders" <<<"$files" || fail "'Files: *' does not name '$holders'"

# A continuation line loses its leading space; " ." is an empty line.
terms=$(paragraph 'License: Expat' | tail -n +2 | sed 's/^ //; s/^\.$//') || fail "no stand-alone Expat paragraph"
[ -n "$terms" ] || fail "the Expat paragraph holds no text"
diff <(sed -n '/^Permission /,$p' "$licence") <(printf '%s\n' "$terms") || fail "the Expat text differs from LICENSE"

ofl=$(paragraph 'License: OFL-1.1') || fail "no stand-alone OFL-1.1 paragraph"
grep -q 'SIL OPEN FONT LICENSE Version 1.1' <<<"$ofl" || fail "the OFL-1.1 paragraph lacks the licence's text"
echo "the copyright file carries LICENSE and the font's licence"
