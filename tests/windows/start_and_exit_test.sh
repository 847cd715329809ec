#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts merabor.exe under Wine as a user starts it from a USB stick: the file alone, copied into
# a folder of its own whose name has a space and Cyrillic letters, with nothing on Wine's search
# path, on the test run's display. Its window, titled with the program's name, must appear, with
# no Direct3D, DXGI or OpenGL library loaded by then; a click on "Изход" must end the program
# with exit code 0; and the folder must hold nothing but the program afterwards.
#   start_and_exit_test.sh MERABOR_EXE
set -uo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/program_window.sh"
: "${DISPLAY:?a display is needed}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stick="$work/USB стик"

# Wine's trace of loaded libraries goes to a file of its own.
WINEDEBUG=-all,+loaddll start_windows_program "$1" "$stick" 2>"$work/loaded" || exit 1
loaded=$(grep -o 'Loaded L"[^"]*"' "$work/loaded" | sed 's/.*\\//; s/"$//' | tr 'A-Z' 'a-z')
if ! grep -qx merabor.exe <<<"$loaded"; then
    echo "Wine's trace of loaded libraries is missing:"; cat "$work/loaded"; kill "$program"; exit 1
fi
graphics=$(grep -E '^(d3d[0-9]*|dxgi|wined3d|opengl32)\.dll$' <<<"$loaded")
if [ -n "$graphics" ]; then
    echo "loaded before the window was shown:" $graphics; kill "$program"; exit 1
fi
end_program_through_button
status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }
left=$(ls -A "$stick")
[ "$left" = merabor.exe ] || { echo "the program's folder now holds:" $left; exit 1; }
