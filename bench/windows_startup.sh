#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (until the window is mapped) and peak resident memory of the Windows program as
# shipped, beside a plain Win32 window with one edit box and one button (plain_window.c), both
# under Wine on a virtual display, started in turns; prints the medians and the ratios. Wine runs
# in a prefix made for the benchmark (scripts/new-wine-prefix), with its server started
# beforehand, so that neither program pays for starting it.
#   windows_startup.sh STARTUP_PROBE MERABOR_EXE PLAIN_WINDOW_EXE [ROUNDS]
set -euo pipefail
probe=$(realpath "$1")
program=$(realpath "$2")
floor=$(realpath "$3")
rounds=${4:-11}
source=$(cd "$(dirname "$0")/.." && pwd)
wine_run=$source/scripts/wine-run
work=$(mktemp -d)
finish() {
    WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
WINEPREFIX=$("$source/scripts/new-wine-prefix" "$work/wine")
export WINEPREFIX WINEDEBUG=-all

xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
    set -e
    probe=$1 wine_run=$2 program=$3 floor=$4 rounds=$5
    wineserver -p
    # Once each beforehand, not counted: the first start of a program fills caches.
    "$probe" "$wine_run" "$program" >/dev/null
    "$probe" "$wine_run" "$floor" >/dev/null
    for _ in $(seq 1 "$rounds"); do
        echo "program $("$probe" "$wine_run" "$program")"
        echo "floor $("$probe" "$wine_run" "$floor")"
    done
' bash "$probe" "$wine_run" "$program" "$floor" "$rounds" >"$work/results" 2>"$work/messages" || {
    # What Wine and the programs said is shown only when a run failed: Qt warns of every call
    # Wine does not implement.
    cat "$work/messages" >&2
    exit 1
}

. "$(dirname "$0")/startup_medians.sh"
print_startup_medians "$work/results" "$rounds" "Under Wine" merabor.exe "plain Win32 window"
