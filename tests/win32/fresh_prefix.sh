# Sourced by the tests that run under Wine on a virtual X server, with $work
# set to their work folder: a fresh Wine prefix $prefix in it, whose
# wineserver is stopped at exit and which is then removed (with Wine's 32-bit
# part a prefix takes over 1 GB), and Wine's own fonts.
prefix="$work/prefix"

# Waits until it has gone, so that the next prefix does not meet it.
stop_wine() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null && WINEPREFIX="$prefix" wineserver -w || true; }
remove_prefix() {
    stop_wine
    rm -rf "$prefix"
}

stop_wine
rm -rf "$work"
mkdir -p "$work"
trap remove_prefix EXIT
export FONTCONFIG_FILE="$(dirname "${BASH_SOURCE[0]}")/wine-fonts.conf" XDG_CACHE_HOME="$work/cache"
