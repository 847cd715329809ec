# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests run under Wine through scripts/wine-run. Each is one file with Qt and
# the MinGW runtime linked in: nothing else needs finding.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run)
