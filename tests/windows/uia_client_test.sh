#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the program as shipped from another process through the system's UI Automation client:
# the flat client calls, which Wine has had since Wine 8, and from Wine 10 on, when the COM
# client came, that client too.
#   uia_client_test.sh CLIENT_TEST MERABOR_EXE WINE_RUN
set -euo pipefail
version=$(wine --version)
major=$(sed -n 's/^wine-\([0-9]*\).*/\1/p' <<<"$version")
filter='FlatClient.*'
if [ "${major:-0}" -ge 10 ]; then
    filter='FlatClient.*:ComClient.*'
fi
echo "$version: $filter"
# The program's file as Windows programs under Wine see it, on drive Z:, the machine's root.
program=$(realpath "$2")
"$3" "$1" "Z:${program//\//\\}" --gtest_filter="$filter"
