#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with the display of the test run's Wine prefix set to DPI dots per inch, as a
# user sets Windows' scale (96 is 100 %, 144 is 150 %), then sets the prefix back as it was. Wine
# reads the value, HKCU\Control Panel\Desktop LogPixels, as each program starts; the tests that
# run through here run alone (RUN_SERIAL), since every program started meanwhile would take it.
# The command learns the scale from MERABOR_TEST_SCALE_PERCENT.
#   at_display_dpi.sh WINE_RUN DPI COMMAND [ARGUMENT...]
set -uo pipefail
wine_run=$1 dpi=$2
shift 2
key='HKCU\Control Panel\Desktop'
before=$("$wine_run" reg query "$key" /v LogPixels 2>/dev/null | tr -d '\r' |
         awk '$1 == "LogPixels" { print $3 }')
restore() {
    if [ -n "$before" ]; then
        "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$((before))" /f >/dev/null
    else
        "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1
    fi
}
trap restore EXIT
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null || exit 1
MERABOR_TEST_SCALE_PERCENT=$((dpi * 100 / 96)) "$@"
