#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the UI Automation test program with the tests' own UI Automation core in the place of the
# system's: in a copy of the run's Wine prefix, made for this test alone and removed after it,
# whose system folder holds that core, which Wine is told to take as it would a Windows DLL.
#   ui_automation_test.sh TEST_PROGRAM RECORDING_CORE WINE_RUN
set -euo pipefail
: "${WINEPREFIX:?a Wine prefix made for the run is needed}"
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$WINEPREFIX" "$work/prefix"
# A 32-bit program finds the system's 32-bit DLLs in syswow64 where the prefix has both kinds.
system=$work/prefix/drive_c/windows/system32
[ -d "$work/prefix/drive_c/windows/syswow64" ] && system=$work/prefix/drive_c/windows/syswow64
cp "$2" "$system/uiautomationcore.dll"
WINEPREFIX=$work/prefix WINEDLLOVERRIDES=uiautomationcore=n "$3" "$1"
