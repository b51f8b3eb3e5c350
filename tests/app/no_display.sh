#!/usr/bin/env bash
# The program started where no display can be opened: one line on standard
# error, exit code 0, and no abort (no core dump).
#   no_display.sh PROGRAM
set -euo pipefail
program=$1

check() {
    local what=$1
    shift
    local err code=0
    err=$(mktemp)
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$err" || code=$?
    [ "$code" = 0 ] || { echo "$what: exit code $code, expected 0"; cat "$err"; exit 1; }
    [ "$(wc -l <"$err")" = 1 ] || { echo "$what: expected one line, got:"; cat "$err"; exit 1; }
    grep -q "no display could be opened" "$err" || { echo "$what: unclear message:"; cat "$err"; exit 1; }
    rm -f "$err"
    echo "$what: one line, exit code 0"
}

check "DISPLAY unset" -u DISPLAY
check "DISPLAY naming no server" DISPLAY=:97
