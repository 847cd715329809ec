#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts merabor.exe under Wine with the display at 100 % and then at each scale users set
# Windows to (at_display_dpi.sh), reads the size of its window from X (a Wine window with no
# window manager is its client area: the menu bar, the controls and the status bar), and ends
# it with "Изход", clicked where the button stands at that scale. At each scale the window must
# be the 100 % window scaled, to within two pixels each way, and lie wholly on the screen.
#   packaged_window_scales_test.sh WINE_RUN MERABOR_EXE
set -uo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/program_window.sh"
: "${DISPLAY:?a display is needed}"
wine_run=$1 exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
eval "$(xdotool getdisplaygeometry --shell)"
screen_width=$WIDTH screen_height=$HEIGHT

# Prints "WIDTH HEIGHT X Y" of the program's window on the display at the present scale, then
# ends the program with "Изход"; fails if there is no window or the click does not end it.
window_place() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    start_windows_program "$exe" "$work/program" >&2 || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$WIDTH $HEIGHT $X $Y"
    end_program_through_button >&2 || { echo "\"Изход\" did not end the program" >&2; return 1; }
}
export -f window_place start_windows_program start_program_window program_window \
    end_program_through_button exit_through_button click_exit_button click_in_window
export exe work program_window_dir program_name

place=$("$tests/windows/at_display_dpi.sh" "$wine_run" 96 bash -c window_place) ||
    { echo "FAIL: at 100 %: ${place:-no window}"; exit 1; }
read -r width height _ _ <<<"$place"
echo "100 %: $width x $height"
failures=0
for dpi in 120 144 168 192; do
    percent=$((dpi * 100 / 96))
    if ! place=$("$tests/windows/at_display_dpi.sh" "$wine_run" "$dpi" bash -c window_place); then
        echo "FAIL: at $percent %: ${place:-no window}"; failures=$((failures + 1))
    fi
    [ -n "$place" ] || continue
    read -r w h x y <<<"$place"
    echo "$percent %: $w x $h at $x,$y"
    for side in "width $w $width" "height $h $height"; do
        # shellcheck disable=SC2086 # the words of $side are the name and its two sizes
        set -- $side
        expected=$(($3 * dpi / 96))
        if [ $(($2 - expected)) -gt 2 ] || [ $((expected - $2)) -gt 2 ]; then
            echo "FAIL: at $percent % the $1 is $2, not $expected"; failures=$((failures + 1))
        fi
    done
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_width" ] ||
       [ $((y + h)) -gt "$screen_height" ]; then
        echo "FAIL: at $percent % the window leaves the screen of $screen_width x $screen_height"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
