# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks, whose runs write one line each to a results file:
# "program MILLISECONDS KIB" or "floor MILLISECONDS KIB", for the program and its floor.

# Prints the medians of the time until the window is mapped and of peak resident memory, for
# the program and its floor, and their ratios.
#   print_startup_medians RESULTS ROUNDS TITLE PROGRAM_NAME FLOOR_NAME
print_startup_medians() {
    local results=$1 rounds=$2 title=$3 program_name=$4 floor_name=$5
    median() {  # median of column $2 for the rows named $1
        awk -v who="$1" -v column="$2" '$1 == who { print $column }' "$results" | sort -g |
            awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
    }
    echo "$title, start-up until the window is mapped, median of $rounds runs each, in turns:"
    awk -v pn="$program_name" -v fn="$floor_name" -v pt="$(median program 2)" \
        -v ft="$(median floor 2)" -v pm="$(median program 3)" -v fm="$(median floor 3)" 'BEGIN {
            printf "  %s %8.1f ms    %s %8.1f ms    ratio %.2f\n", pn, pt, fn, ft, pt / ft
            printf "  %s %8.1f MiB   %s %8.1f MiB   ratio %.2f (peak resident)\n",
                   pn, pm / 1024, fn, fm / 1024, pm / fm
        }'
}
