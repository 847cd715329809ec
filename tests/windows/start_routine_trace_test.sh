#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start routine calls the system's InitCommonControlsEx once, with the extended combo box
# classes (0x200). Wine's common controls library traces each call of it with the classes asked
# for; the start routine is run as the program runs it, by program_start_test, once.
#   start_routine_trace_test.sh PROGRAM_START_TEST WINE_RUN [WINE_RUN_OPTION...]
set -uo pipefail
program_start_test=$1
shift
trace=$(WINEDEBUG=trace+commctrl QT_QPA_PLATFORM=offscreen \
    "$@" "$program_start_test" programRunsUntilTheWindowCloses:Command2 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "program_start_test failed ($status):"; echo "$trace" | tail; exit 1; }
calls=$(grep -c 'trace:commctrl:InitCommonControlsEx' <<<"$trace")
asked=$(grep -cE 'trace:commctrl:InitCommonControlsEx \(?0x0*200\)?$' <<<"$trace")
if [ "$calls" -ne 1 ] || [ "$asked" -ne 1 ]; then
    echo "InitCommonControlsEx was called $calls times, $asked of them for 0x200:"
    grep 'InitCommonControlsEx' <<<"$trace"
    exit 1
fi
echo "The start routine called InitCommonControlsEx of the system once, for 0x200"
