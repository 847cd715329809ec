#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The downloads are the same to the byte from the same commit, so that anyone can check that a
# download was built from its source: the Debian package of this machine's release, the Debian 13
# package (in the Debian 13 root of scripts/test-debian13), and the Windows zip, setup program and
# source archive, are each built twice, in folders of different depths and at different times,
# and compared.
#   tests/reproducible_builds_test.sh   (from the source folder; Qt for Windows is built first
#                                        if it is missing)
#   tests/reproducible_builds_test.sh --debian-package   only this machine's Debian package
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

same() {
    if cmp -s "$1" "$2"; then
        echo "same to the byte: $(basename "$1")"
    else
        echo "FAIL: $(basename "$1") differs between the two builds:"
        cmp -l "$1" "$2" | head -n 5 || true
        failures=$((failures + 1))
    fi
}

debian_package() {
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMERABOR_WERROR=ON >/dev/null
    cmake --build "$1" --parallel "$jobs" >/dev/null
    (cd "$1" && cpack -G DEB -B "$1/package" >/dev/null)
}
debian_package "$work/first/build"
sleep 1
debian_package "$work/second/in/a/deeper/folder/build"
same "$work"/first/build/package/merabor_*.deb "$work"/second/in/a/deeper/folder/build/package/merabor_*.deb
if [ "${1:-}" = --debian-package ]; then
    [ "$failures" -eq 0 ] || exit 1
    . /etc/os-release
    echo "The Debian package for $PRETTY_NAME is reproducible"
    exit 0
fi
scripts/test-debian13 --reproducible || failures=$((failures + 1))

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

if [ "$failures" -gt 0 ]; then
    echo "$failures downloads differ"
    exit 1
fi
echo "The Debian packages for Debian 12 and 13, the Windows zip, the setup program and the" \
     "source archive are reproducible"
