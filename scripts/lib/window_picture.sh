#!/usr/bin/env bash
# On a virtual X server (started by the caller through xvfb-run): starts the
# program, presses Enter on its button once the window has settled, and saves
# the window, with the defaults' turn count in row 6, as PICTURE.
#   window_picture.sh PROGRAM PICTURE
set -euo pipefail
program=$1 picture=$2
title="Vintrel by Kelo"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)

# The window's pixels, without anything a picture file adds.
pixels() { import -window "$window" ppm:- | md5sum; }

# Waits until three pictures in a row are the same, other than BEFORE when it
# is given: the window has drawn what it was asked and stopped changing.
wait_until_settled() {
    local before=${1:-} last="" now same=0
    for _ in $(seq 150); do
        now=$(pixels)
        if [ "$now" = "$last" ] && [ "$now" != "$before" ]; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && { echo "$now"; return 0; }
        else
            same=0
        fi
        last=$now
        sleep 0.2
    done
    echo "the window did not settle" >&2
    return 1
}

start=$(wait_until_settled)
xdotool windowfocus --sync "$window" key Return
wait_until_settled "$start" >/dev/null
# Without the time it was taken, so the same window gives the same file.
import -window "$window" -strip -define png:exclude-chunks=date,time "$picture"
