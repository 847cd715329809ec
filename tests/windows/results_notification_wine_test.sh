#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged merabor.exe has the results said through UI Automation, as Wine's own log of the
# call shows: "2" typed, "Киловат" chosen with the keys, "Изчисли" clicked, then
# UiaRaiseNotificationEvent must have been called once, with the text of the boxes joined by
# "; ". Wine 10's function is a stub that logs its arguments as a FIXME of the channel
# `uiautomation`: "(provider, kind, processing, L"text", L"activity id"): stub", each character
# outside printable ASCII written as a backslash and four hex digits. Wine 8's uiautomationcore
# has no such function: there no call may be logged, and the program must still compute and end
# normally. The program raises it only when UiaClientsAreListening says a client listens, which
# Wine 10's does. In both, the first box is read back through the clipboard, and "Изход" ends the
# program with exit code 0.
#   results_notification_wine_test.sh MERABOR_EXE
set -uo pipefail
tests=$(cd "$(dirname "$0")/.." && pwd)
. "$tests/program_window.sh"
: "${DISPLAY:?a display is needed}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wine_major=$(wine --version | sed -n 's/^wine-\([0-9]*\)\..*/\1/p')
[ -n "$wine_major" ] || { echo "unknown Wine: $(wine --version)"; exit 1; }
said='2000 ват; 0.002 мгват; 2.72 К.С'

# Wine's FIXME messages of UI Automation alone; the C locale the expected texts are written in.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
WINEDEBUG=-all,fixme+uiautomation start_program_window 60 "$tests/../scripts/wine-run" "$1" \
    2>"$work/log" || exit 1
fail() { echo "$1"; echo "Wine's log:"; cat "$work/log"; kill "$program"; exit 1; }

# shellcheck disable=SC2086
click_in_window "$window" ${control[Text1]} || fail "could not click the value box"
sleep 1
xdotool type --delay 100 2
xdotool key --delay 100 Tab Down Down   # the unit list: from no unit to Ват, then Киловат
sleep 1
# shellcheck disable=SC2086
click_in_window "$window" ${control[Command1]} || fail "could not click Изчисли"
sleep 2
first=$(box_text "$window" Res1) || fail "the first box could not be read"
[ "$first" = "2000 ват" ] || fail "the first box holds \"$first\", not \"2000 ват\""

# The calls Wine logged, each one's text decoded: \XXXX is the character of that code.
calls=$(grep -a ':fixme:uiautomation:UiaRaiseNotificationEvent ' "$work/log")
if [ "$wine_major" -le 8 ]; then
    [ -z "$calls" ] || fail "a call was logged where Wine has no UiaRaiseNotificationEvent"
else
    [ -n "$calls" ] || fail "no call of UiaRaiseNotificationEvent was logged"
    [ "$(wc -l <<<"$calls")" -eq 1 ] || fail "more than one call for one click of Изчисли"
    logged=$(python3 - "$calls" <<'PYTHON'
import re
import sys
# "(0123ABCD, 2, 3, L"...", L"Merabor.Results"): stub"
match = re.search(r'\((?:0x)?([0-9A-Fa-f]+), (\d+), (\d+), L"((?:[^"\\]|\\.)*)", '
                  r'L"((?:[^"\\]|\\.)*)"\): stub$', sys.argv[1])
if not match:
    sys.exit("not Wine's message: " + sys.argv[1])
escapes = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}
def decode(text):
    return re.sub(r"\\([0-9a-f]{4}|.)",
                  lambda m: chr(int(m[1], 16)) if len(m[1]) == 4 else escapes[m[1]], text)
provider, kind, processing, text, activity = match.groups()
print(int(provider, 16) != 0, kind, processing, decode(text), decode(activity), sep="|")
PYTHON
) || fail "Wine's message could not be read"
    # Kind ActionCompleted (2), processing All (2): after what is being said.
    expected="True|2|2|$said|Merabor.Results"
    [ "$logged" = "$expected" ] || fail "logged: $logged; expected: $expected"
fi

end_program_through_button
status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }
echo "Wine $wine_major: the first box held \"$first\"; ${calls:-no call logged}"
