#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The downloads are the same to the byte from the same source, so that anyone can check that a
# download was built from its source. The Windows zip, setup program and source archive are each
# built twice, in folders of different depths and at different times, and compared; with
# --debian-package, a release's Debian package is built once more by sbuild, in a build folder of
# another random name and without its tests (Debian's nocheck), and compared with the one given.
#   tests/reproducible_builds_test.sh   (from the source folder; Qt for Windows is built first
#                                        if it is missing)
#   tests/reproducible_builds_test.sh --debian-package RELEASE PACKAGE_FILE
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. tests/test_helpers.sh

same() {
    if cmp -s "$1" "$2"; then
        echo "same to the byte: $(basename "$1")"
    else
        fail "$(basename "$1") differs between the two builds:"
        cmp -l "$1" "$2" | head -n 5 || true
    fi
}

if [ "${1:-}" = --debian-package ]; then
    scripts/build-debian-package "${2:?a release}" "$work/again" --no-check >/dev/null
    same "${3:?a package file}" "$work/again/$(basename "$3")"
    end_checks "The Debian package for $2 is reproducible"
fi

. scripts/hold-windows-libraries
windows_downloads() {
    scripts/configure-windows "$1" -DMERABOR_DIST_DIR="$1/dist"
    cmake --build "$1" --target windows_package --parallel "$jobs" >/dev/null
}
windows_downloads "$work/windows-first/build"
sleep 1
windows_downloads "$work/windows-second/in/a/deeper/folder/build"
for download in "$work"/windows-first/build/dist/*.zip "$work"/windows-first/build/dist/*.exe \
                "$work"/windows-first/build/dist/*-source.tar.gz; do
    same "$download" "$work/windows-second/in/a/deeper/folder/build/dist/$(basename "$download")"
done

end_checks "The Windows zip, the setup program and the source archive are reproducible"
