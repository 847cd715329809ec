#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Has Wine draw the windows of the test programs named itself, frame included, as Windows does,
# rather than leave them to a window manager, in the run's own prefix (Wine's per-program
# settings). The virtual display has no window manager: Wine would wait two seconds for each
# hidden window that it leaves to one to be withdrawn, which no one does, and the window tests
# open and close a window for every test function. The program as shipped is not named here: its
# tests see it as a desktop shows it.
#   wine_draws_windows.sh WINE_RUN PROGRAM_FILE_NAME...
set -euo pipefail
wine_run=$1
shift
for program in "$@"; do
    "$wine_run" reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" \
        /v Managed /d N /f >/dev/null
done
