#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND with the font Windows draws dialogs in set to FACE at POINTS in the test run's Wine
# prefix (scripts/wine-dialog-font), then sets the prefix back as it was. Qt takes the program's
# font from it as each program starts; the tests that run through here run alone (RUN_SERIAL),
# since every program started meanwhile would take it.
#   in_dialog_font.sh WINE_RUN WINE_DIALOG_FONT FACE POINTS COMMAND [ARGUMENT...]
set -euo pipefail
wine_run=$1 dialog_font=$2 face=$3 points=$4
shift 4
saved=$(mktemp -d)
before="Z:${saved//\//\\}\\before.reg"
restore() {
    "$wine_run" reg import "$before" >/dev/null 2>&1 ||
        echo "in_dialog_font.sh: the prefix's dialog font was not set back" >&2
    rm -rf "$saved"
}
"$wine_run" reg export 'HKCU\Control Panel\Desktop\WindowMetrics' "$before" /y >/dev/null ||
    { rm -rf "$saved"; exit 1; }
trap restore EXIT
"$dialog_font" "$face" "$points" || exit 1
"$@"
