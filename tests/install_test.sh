#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs under an unusual prefix and checks that every file lands in its standard place.
#   install_test.sh BUILD_DIRECTORY APPLICATION_ID
set -euo pipefail
. "$(dirname "$0")/test_helpers.sh"
build=$1
id=$2
prefix=$(mktemp -d)/opt/merabor
trap 'rm -rf "$(dirname "$(dirname "$prefix")")"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/merabor \
            "share/applications/$id.desktop" \
            "share/metainfo/$id.metainfo.xml" \
            "share/icons/hicolor/32x32/apps/$id.png" \
            "share/icons/hicolor/256x256/apps/$id.png"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
end_checks "Every file is installed in its standard place"
