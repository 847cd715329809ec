# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the started program on an X display.
program_window_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The program's name, which is its window's title.
program_name=$(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../resources/program-name")

# Prints the id of the visible window of the process PID titled with the program's name, waiting
# up to SECONDS for it; prints nothing if none appears. The window of another program of the
# same title (a test running beside) is never taken.
#   program_window PID SECONDS
program_window() {
    timeout "$2" xdotool search --sync --all --onlyvisible --pid "$1" \
        --name "^$program_name\$" | head -n 1
}

# Clicks, in the program's window WINDOW, the point X,Y of the window's layout (window/form1.ui:
# the coordinates of its controls, in the area of 451 x 225 below the menu bar that holds them
# and the status bar). That area is at the bottom of the window, whose frame, if it has one (a
# Wine window with no window manager draws its own), is as wide on every side. On a display
# scaled to MERABOR_TEST_SCALE_PERCENT (100 unless set) the area and its points scale with it.
#   click_in_window WINDOW X Y
click_in_window() {
    local WIDTH HEIGHT X Y SCREEN WINDOW frame scale=${MERABOR_TEST_SCALE_PERCENT:-100} area_width
    local area_height
    eval "$(xdotool getwindowgeometry --shell "$1")"
    area_width=$((451 * scale / 100)) area_height=$((225 * scale / 100))
    frame=$(((WIDTH - area_width) / 2))
    if [ "$frame" -lt 0 ] || [ "$HEIGHT" -le $((area_height + 2 * frame)) ]; then
        echo "the window is $WIDTH x $HEIGHT: no room for an area of $area_width x $area_height"
        return 1
    fi
    xdotool mousemove --window "$1" $((frame + $2 * scale / 100)) \
        $((HEIGHT - frame - area_height + $3 * scale / 100)) click 1
}

# Opens the first entry of the menu "Програма" in the program's window WINDOW of the process
# PID, "Основни съкращения в програмата!": the menu's title is at the left of the menu bar, just
# above the area of the controls, and the menu opens below it. Prints the id of the message box
# that shows the abbreviations, waiting a few seconds for it; fails if it does not open.
#   open_abbreviations PID WINDOW
open_abbreviations() {
    local box
    click_in_window "$2" 25 -10 || return 1
    sleep 1
    click_in_window "$2" 40 10 || return 1
    box=$(timeout 10 xdotool search --sync --onlyvisible --pid "$1" --name '^Съкращения$' |
          head -n 1)
    [ -n "$box" ] || { echo "the abbreviations did not open" >&2; return 1; }
    echo "$box"
}

# Clicks "Изход", which stands at 360,176 (81 x 25), in the program's window WINDOW.
#   click_exit_button WINDOW
click_exit_button() {
    click_in_window "$1" $((360 + 81 / 2)) $((176 + 25 / 2))
}

# Clicks "Изход" in WINDOW until the process PID has ended, a few times at most: a click that
# comes while a new window is not yet taking input is lost. Fails if the process runs on.
#   exit_through_button PID WINDOW
exit_through_button() {
    local attempt
    for attempt in 1 2 3; do
        click_exit_button "$2" || return 1
        for _ in $(seq 1 100); do
            kill -0 "$1" 2>/dev/null || return 0
            sleep 0.1
        done
    done
    echo "the program did not end"
    return 1
}

# Starts COMMAND (its words as given: a desktop entry's Exec line is split on spaces) and waits up
# to SECONDS for its window. Sets `program` to its process and `window` to its window; if no
# window appears, ends the program and fails.
#   start_program_window SECONDS COMMAND [ARGUMENT...]
start_program_window() {
    local seconds=$1
    shift
    "$@" &
    program=$!
    window=$(program_window "$program" "$seconds")
    [ -n "$window" ] && return 0
    echo "the window did not appear"
    kill "$program"
    return 1
}

# Starts the Windows program MERABOR_EXE as a user starts it from a USB stick: the file alone,
# copied into FOLDER (made if missing), which becomes the working folder, and started there under
# Wine through scripts/wine-run (which runs Wine only in a prefix made for the test run), with
# nothing on Wine's search path. Waits up to a minute for its window, as start_program_window,
# which sets `program` (the process keeps the number it is started with, which its window
# carries) and `window`.
#   start_windows_program MERABOR_EXE FOLDER
start_windows_program() {
    mkdir -p "$2" && cp "$1" "$2/merabor.exe" && cd "$2" || return 1
    unset WINEPATH
    start_program_window 60 "$program_window_dir/../scripts/wine-run" ./merabor.exe
}

# Ends the program that start_program_window started, with "Изход", and returns its exit code.
#   end_program_through_button
end_program_through_button() {
    exit_through_button "$program" "$window" || { kill "$program"; return 1; }
    wait "$program"
}

# The controls of the window that a test clicks, by their name in window/form1.ui, each as the
# point at its middle: click_in_window WINDOW ${control[Command1]}.
declare -gA control=(
    [Text1]="120 25" [Combo1]="332 26" [Command1]="356 148" [Command2]="400 188"
    [Res1]="120 57" [Res2]="120 81" [Res3]="120 105" [Res4]="120 129" [Res5]="120 153"
)

# What a result box says, read back as a user would: clicked, all its text selected and copied,
# and the clipboard read from X (Wine hands the Windows clipboard to X). Before the copy the
# clipboard is given a text of the test's own, which no box can hold: a box with nothing in it
# copies nothing, and is taken as empty when the clipboard still holds that text two seconds
# after the keys. Prints the text; fails if the clipboard cannot be read.
#   box_text WINDOW NAME
box_text() {
    local mark="(nothing copied from $2)" owner text attempt
    printf %s "$mark" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    owner=$!
    for attempt in $(seq 1 50); do
        [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$mark" ] && break
        [ "$attempt" -lt 50 ] || { echo "the clipboard was not taken by xclip" >&2; return 1; }
        sleep 0.1
    done
    # shellcheck disable=SC2086
    click_in_window "$1" ${control[$2]} || return 1
    xdotool key ctrl+a ctrl+c
    text=$mark
    for attempt in $(seq 1 20); do
        sleep 0.1
        text=$(xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null) || text=$mark
        [ "$text" = "$mark" ] || break
    done
    kill "$owner" 2>/dev/null
    wait "$owner" 2>/dev/null
    [ "$text" = "$mark" ] && text=
    printf '%s\n' "$text"
}
