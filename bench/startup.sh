#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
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

. "$(dirname "$0")/startup_medians.sh"
print_startup_medians "$results" "$rounds" "On Xvfb" program "bare window"
