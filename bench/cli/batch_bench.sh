#!/usr/bin/env bash
# Batch throughput of vintrel-turns on one core against the naive program
# (getline, strtod, printf "%.15g"), and its peak memory as the input grows.
# The design files are generated into the build folder once and kept there.
# Ends with the ratio lines.
#   batch_bench.sh BUILD_DIR [SMALL_LINES LARGE_LINES RUNS]
set -euo pipefail
build=$1 small=${2:-100000} large=${3:-10000000} runs=${4:-3}
turns=$build/cli/vintrel-turns
naive=$build/bench/cli/naive_turns
data=$build/bench/cli

design_file() {
    local file="$data/designs-$1.csv"
    [ -s "$file" ] || "$data/make_designs" "$1" >"$file"
    echo "$file"
}

# measure FILE PROGRAM [ARGUMENT]...: sets `seconds` to the least CPU time
# (user and system) of the runs, reading FILE on standard input, and `peak`
# to the largest resident set in KiB. The least time is the one least
# disturbed by whatever else the machine runs.
measure() {
    local file=$1 user system rss
    shift
    seconds='' peak=0
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%U %S %M' -o "$data/time.out" "$@" <"$file" >/dev/null
        read -r user system rss <"$data/time.out"
        seconds=$(awk -v best="$seconds" -v u="$user" -v s="$system" \
            'BEGIN { t = u + s; print (best == "" || t < best) ? t : best }')
        peak=$((rss > peak ? rss : peak))
    done
}

small_file=$(design_file "$small")
large_file=$(design_file "$large")

measure "$large_file" "$turns" --batch
turns_seconds=$seconds turns_peak_large=$peak
measure "$large_file" "$naive"
naive_seconds=$seconds
measure "$small_file" "$turns" --batch
turns_peak_small=$peak

awk -v lines="$large" -v small="$small" -v turns="$turns_seconds" -v naive="$naive_seconds" \
    -v peakLarge="$turns_peak_large" -v peakSmall="$turns_peak_small" '
function verdict(ok) { return ok ? "met" : "NOT met" }
BEGIN {
    # A run too short for the clock still gives a figure.
    turns = turns > 0 ? turns : 0.01
    naive = naive > 0 ? naive : 0.01
    printf "vintrel-turns --batch, %d lines: %.2f s CPU, %.3g lines/s, peak %d KiB (%d lines: %d KiB)\n",
        lines, turns, lines / turns, peakLarge, small, peakSmall
    printf "naive getline/strtod/printf, %d lines: %.2f s CPU, %.3g lines/s\n\n", lines, naive, lines / naive
    printf "batch throughput: %.3g lines/s (goal at least 2e+06) %s\n", lines / turns, verdict(lines / turns >= 2e6)
    printf "batch throughput vs naive getline/strtod/printf: %.2fx (goal at least 2x) %s\n",
        naive / turns, verdict(naive / turns >= 2)
    printf "batch peak memory, %d vs %d lines: %.2fx (goal flat, at most 1.1x) %s\n",
        lines, small, peakLarge / peakSmall, verdict(peakLarge / peakSmall <= 1.1)
}'
