# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the started program on an X display.

# Prints the id of the visible window "Мерабор за мерни единици" of the process PID, waiting up
# to SECONDS for it; prints nothing if none appears. The window of another program of the same
# title (a test running beside) is never taken.
#   program_window PID SECONDS
program_window() {
    timeout "$2" xdotool search --sync --all --onlyvisible --pid "$1" \
        --name '^Мерабор за мерни единици$' | head -n 1
}

# Clicks the point X,Y of the client area (451 x 225, at the bottom of the window) of the
# program's window WINDOW, whose frame, if it has one (a Wine window with no window manager draws
# its own), is as wide on every side.
#   click_in_client_area WINDOW X Y
click_in_client_area() {
    local WIDTH HEIGHT X Y SCREEN WINDOW frame
    eval "$(xdotool getwindowgeometry --shell "$1")"
    frame=$(((WIDTH - 451) / 2))
    if [ "$frame" -lt 0 ] || [ "$HEIGHT" -le $((225 + 2 * frame)) ]; then
        echo "the window is $WIDTH x $HEIGHT: no room for a client area of 451 x 225"
        return 1
    fi
    xdotool mousemove --window "$1" $((frame + $2)) $((HEIGHT - frame - 225 + $3)) click 1
}

# Clicks the middle of the control of the client area at X,Y, W x H (as form1.ui places it).
#   click_control WINDOW X Y W H
click_control() {
    click_in_client_area "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# Clicks "Изход" in the program's window WINDOW. The button stands at 360,176 (81 x 25).
#   click_exit_button WINDOW
click_exit_button() {
    click_control "$1" 360 176 81 25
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

# Ends the program that start_program_window started, with "Изход", and returns its exit code.
#   end_program_through_button
end_program_through_button() {
    exit_through_button "$program" "$window" || { kill "$program"; return 1; }
    wait "$program"
}
