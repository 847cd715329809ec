#!/usr/bin/env bash
# Starts a merabor.exe under Wine from its own folder, with nothing else on Wine's search path,
# on the test run's display: its window "Мерабор за мерни единици" must appear, and a click on
# "Изход" must end the program with exit code 0.
#   start_and_exit_test.sh MERABOR_EXE
set -uo pipefail
program_file=$1
: "${DISPLAY:?a display is needed}" "${WINEPREFIX:?a Wine prefix made for the run is needed}"
unset WINEPATH
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all

(cd "$(dirname "$program_file")" && exec wine "./$(basename "$program_file")") &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Мерабор за мерни единици$" |
    head -n 1)
if [ -z "$window" ]; then echo "the window did not appear"; kill "$program"; exit 1; fi

# "Изход" stands at 360,176 (81 x 25) in the client area, 451 x 225, at the bottom of the
# window, whose frame, if it has one, is as wide on every side.
eval "$(xdotool getwindowgeometry --shell "$window")"
frame=$(((WIDTH - 451) / 2))
if [ "$frame" -lt 0 ] || [ "$HEIGHT" -le $((225 + 2 * frame)) ]; then
    echo "the window is $WIDTH x $HEIGHT: no room for a client area of 451 x 225"
    kill "$program"; exit 1
fi
xdotool mousemove --window "$window" $((frame + 360 + 81 / 2)) \
    $((HEIGHT - frame - 225 + 176 + 25 / 2)) click 1

for _ in $(seq 1 300); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then echo "the program did not end"; kill "$program"; exit 1; fi
wait "$program"
status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }
