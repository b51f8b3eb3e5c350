#!/usr/bin/env bash
# End-to-end runs of the built program on a virtual X server (started by the
# caller through xvfb-run): closing the window (after checking what the start
# loaded), ending the session by signal, and a start-up that fails.
#   end_to_end.sh close|signal|failing-start|empty-title PROGRAM X_WINDOW_TOOL
set -euo pipefail
scenario=$1 program=$2 xtool=$3
title="Vintrel by Kelo"

# A copy named only ".exe" has an empty application title.
if [ "$scenario" = empty-title ]; then
    copy_dir=$(mktemp -d)
    cp "$program" "$copy_dir/.exe"
    program="$copy_dir/.exe"
fi

"$program" &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true' EXIT

# Sets `code` to the program's exit code once it has ended; 10 s at most.
wait_for_exit() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "$scenario: the program did not end"
        exit 1
    fi
    code=0
    wait "$pid" || code=$?
}

case $scenario in
close)
    "$xtool" wait "$title" 20
    # The program draws only with the font built into it; a font file mapped
    # at start is a face loaded for nothing, in start-up time and memory.
    sleep 0.5
    if grep -E '\.(ttf|otf|pfb|pfa)$' "/proc/$pid/maps"; then
        echo "the started program loaded a font file"
        exit 1
    fi
    "$xtool" close "$title"
    wait_for_exit
    ;;
signal)
    "$xtool" wait "$title" 20
    kill -TERM "$pid"
    wait_for_exit
    ;;
failing-start)
    box_title=$(basename "$program")
    "$xtool" wait "$box_title" 20
    [ "$("$xtool" count "$box_title")" = 1 ] || { echo "expected exactly one error box"; exit 1; }
    [ "$("$xtool" count "$title")" = 0 ] || { echo "the main window was shown"; exit 1; }
    kill -0 "$pid" || { echo "the program ended before its error box was closed"; exit 1; }
    "$xtool" close "$box_title"
    wait_for_exit
    ;;
empty-title)
    # Waits for the box by its empty title, and makes sure that nothing put
    # the program's name in its place.
    "$xtool" wait "" 20
    [ "$("$xtool" count "")" = 1 ] || { echo "expected exactly one box with an empty title"; exit 1; }
    [ "$("$xtool" count ".exe")" = 0 ] || { echo "the box is titled .exe"; exit 1; }
    "$xtool" close ""
    wait_for_exit
    rm -rf "$copy_dir"
    ;;
esac
trap - EXIT
[ "$code" = 0 ] || { echo "exit code $code, expected 0"; exit 1; }
echo "$scenario: exit code 0"
