#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a merabor.exe under Wine from its own folder, with nothing else on Wine's search path,
# on the test run's display: its window "Мерабор за мерни единици" must appear, and a click on
# "Изход" must end the program with exit code 0.
#   start_and_exit_test.sh MERABOR_EXE
set -uo pipefail
program_file=$1
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/program_window.sh"
: "${DISPLAY:?a display is needed}"
unset WINEPATH

# Started through wine-run, which runs Wine only in a prefix made for the run; the process keeps
# the number it is started with, which its window carries.
cd "$(dirname "$program_file")" || exit 1
"$tests/../cmake/wine-run" "./$(basename "$program_file")" &
program=$!
window=$(program_window "$program" 60)
if [ -z "$window" ]; then echo "the window did not appear"; kill "$program"; exit 1; fi
exit_through_button "$program" "$window" || { kill "$program"; exit 1; }
wait "$program"
status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }
