#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts merabor.exe under Wine on the test run's display, in the C locale, and uses it as a user
# does, with the keys and the mouse: a number typed into the input box, which has the focus at
# start, a unit chosen with the down arrow in the unit list, "Изчисли" clicked. Each of the five
# result boxes is read back through the clipboard and compared with the texts written out
# below. Then "Изход" must end the program with exit code 0. Labelled wine_current: it runs under
# the Wine of the machine and under Debian 13's Wine in its testbed alike.
#   packaged_program_computes_test.sh MERABOR_EXE
set -uo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/program_window.sh"
: "${DISPLAY:?a display is needed}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "$(wine --version) on $(. /etc/os-release && echo "$PRETTY_NAME")"
start_windows_program "$1" "$work/program" || exit 1
failures=0

# Types TEXT into the input box in place of what it holds, moves the unit list DOWN rows down
# with the arrow key, clicks "Изчисли" and compares the five boxes with EXPECTED..., in order.
#   computes TEXT DOWN EXPECTED1 EXPECTED2 EXPECTED3 EXPECTED4 EXPECTED5
computes() {
    local text=$1 down=$2 box expected got
    shift 2
    click_in_window "$window" ${control[Text1]} || return 1
    xdotool key ctrl+a
    xdotool type --delay 50 "$text"
    xdotool key Tab
    for _ in $(seq 1 "$down"); do xdotool key Down; done
    click_in_window "$window" ${control[Command1]} || return 1
    # A click that Wine drops on a busy machine leaves the boxes empty, which a user would answer
    # with a second click: while the first box is empty where it should not be, "Изчисли" is
    # clicked again, twice at most, and said so. Wrong results still count as wrong.
    for _ in 1 2; do
        [ -n "$1" ] && [ -z "$(box_text "$window" Res1)" ] || break
        echo "\"Изчисли\" left the boxes empty for $text, $down down: clicking it again"
        click_in_window "$window" ${control[Command1]} || return 1
    done
    for box in Res1 Res2 Res3 Res4 Res5; do
        expected=$1
        shift
        # A box is read through Wine's clipboard, which a busy machine may hand over later than
        # box_text waits for, so that a full box reads as empty: a box that does not say what
        # it should is read again, three times at most, before it counts as wrong.
        for _ in 1 2 3; do
            got=$(box_text "$window" "$box") || return 1
            [ "$got" != "$expected" ] || break
        done
        if [ "$got" != "$expected" ]; then
            echo "FAIL: $text, $down down: $box says '$got', not '$expected'"
            failures=$((failures + 1))
        fi
    done
}

# From no unit: two rows down is "Киловат", eight more "Километър", twelve more "Светлинна година".
computes 2 2 "2000 ват" "0.002 мгват" "2.72 К.С" "" "" || { kill "$program"; exit 1; }
computes 2.5 8 "2500000 мм" "250000 см" "2500 м" "98425.1968503938 инч" "8202.0997375328 фут" ||
    { kill "$program"; exit 1; }
computes 2.5 12 "2.3651325E+16 м" "23651325000000 км" "" "" "" || { kill "$program"; exit 1; }

end_program_through_button
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with exit code $status"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "3 calculations read back, and the program ended with \"Изход\""
