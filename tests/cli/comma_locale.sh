# Sourced by the tests: builds de_DE.UTF-8, whose decimal separator is the
# comma, into a folder of the test's own (the machine need not have it), and
# sets COMMA_LOCALE to the environment that selects it.
#   make_comma_locale FOLDER
make_comma_locale() {
    localedef -i de_DE -f UTF-8 "$1/de_DE.UTF-8" || {
        echo "cannot build the de_DE.UTF-8 locale (is Debian's 'locales' package installed?)"
        exit 1
    }
    COMMA_LOCALE=(LOCPATH="$1" LC_ALL=de_DE.UTF-8)
}
