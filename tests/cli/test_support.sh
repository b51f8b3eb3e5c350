# Sourced by the tests: a scratch folder removed at exit, a failure counter,
# and de_DE.UTF-8, whose decimal separator is the comma, built into that folder
# (the machine need not have it); COMMA_LOCALE is the environment that selects it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" || {
    echo "cannot build the de_DE.UTF-8 locale (is Debian's 'locales' package installed?)"
    exit 1
}
COMMA_LOCALE=(LOCPATH="$tmp" LC_ALL=de_DE.UTF-8)

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
