#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (until the window is mapped) and peak memory of the program beside the bare Qt
# window with the same controls, run alternately on a virtual display; prints medians and ratios.
#   startup.sh BUILD_DIRECTORY [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-30}
results=$(mktemp)
runtime=$(mktemp -d)  # Qt wants a private runtime folder; without one it complains every start
trap 'rm -rf "$results" "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
    for _ in $(seq 1 "$2"); do
        echo "program $("$1/bench/startup_probe" "$1/app/merabor")"
        echo "floor $("$1/bench/startup_probe" "$1/bench/bare_window")"
    done
' bash "$build" "$rounds" >"$results"

median() {  # median of column $2 for the rows named $1
    awk -v who="$1" -v column="$2" '$1 == who { print $column }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
program_ms=$(median program 2)
floor_ms=$(median floor 2)
program_kib=$(median program 3)
floor_kib=$(median floor 3)
echo "start-up until the window is mapped, median of $rounds runs each, alternating:"
awk -v p="$program_ms" -v f="$floor_ms" \
    'BEGIN { printf "  program %8.2f ms    bare window %8.2f ms    ratio %.2f\n", p, f, p / f }'
awk -v p="$program_kib" -v f="$floor_kib" \
    'BEGIN { printf "  program %8d KiB   bare window %8d KiB   ratio %.2f (peak resident)\n", p, f, p / f }'
