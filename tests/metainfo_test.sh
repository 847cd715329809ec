#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo passes appstream's validator with no error and no warning. The one warning a build
# without a home page may get is that none is named (Debian 13's validator gives it): such a
# build names no link on purpose, rather than one that leads nowhere, and has none at all.
#   metainfo_test.sh APPSTREAMCLI METAINFO [HOMEPAGE]
set -euo pipefail
appstreamcli=$1
metainfo=$2
homepage=${3-}

status=0
report=$("$appstreamcli" validate --no-net --explain "$metainfo" 2>&1) || status=$?
echo "$report"
findings=$(grep -E '^[EW]: ' <<<"$report" | awk '{print $1, $3}' || true)
if [ "$status" -ne 0 ] && [ -z "$findings" ]; then
    echo "FAIL: the validator failed ($status) and said no error or warning"
    exit 1
fi
if [ -z "$homepage" ]; then
    if grep -q '<url' "$metainfo"; then
        echo "FAIL: a link in the metainfo of a build with no home page"
        exit 1
    fi
    findings=$(grep -vx 'W: url-homepage-missing' <<<"$findings" || true)
fi
if [ -n "$findings" ]; then
    echo "FAIL: the validator's errors and warnings:"
    echo "$findings"
    exit 1
fi
echo "The metainfo is valid"
