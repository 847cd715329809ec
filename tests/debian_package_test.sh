#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of the program built for Debian RELEASE_NUMBER
# (scripts/build-debian-package): every file is where a desktop and Debian look for it, the
# package depends on Qt and Qt's translations, its version, file name and changelog name the
# release it is built for, and nothing in it links or points to an address that leads nowhere.
# (lintian checks the rest as sbuild builds it; autopkgtest starts it as installed.)
#   debian_package_test.sh PACKAGE_FILE RELEASE_NUMBER
set -euo pipefail
deb=$1
number=$2
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$source/tests/test_helpers.sh"

id=$(sed -n 's/^set(MERABOR_APP_ID "\(.*\)")$/\1/p' "$source/CMakeLists.txt")
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/merabor \
            usr/share/doc/merabor/copyright \
            usr/share/doc/merabor/changelog.gz \
            usr/share/man/man1/merabor.1.gz \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/32x32/apps/$id.png" \
            "usr/share/icons/hicolor/64x64/apps/$id.png" \
            "usr/share/icons/hicolor/128x128/apps/$id.png" \
            "usr/share/icons/hicolor/256x256/apps/$id.png"; do
    [ -f "$root/$file" ] || fail "missing from the package: $file"
done
[ -x "$root/usr/bin/merabor" ] || fail "the program is not executable"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n; do
    grep -q "$library" <<<"$depends" || fail "no dependency on $library: $depends"
done

# 1.0.0.65+deb12u1 for Debian 12 (bookworm): the version of the source, as its changelog's
# latest entry gives it, and the release's suffix.
program=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
codename=$(case $number in 12) echo bookworm ;; 13) echo trixie ;; esac)
expected=$program+deb${number}u1
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "$expected" ] || fail "version $version, not $expected"
name=merabor_${expected}_$(dpkg-deb -f "$deb" Architecture).deb
[ "$(basename "$deb")" = "$name" ] || fail "file name $(basename "$deb"), not $name"
# The release's build is an entry of the package's changelog of its own, above the source's.
changelogs=("$root"/usr/share/doc/merabor/changelog*.gz)
zcat "${changelogs[@]}" >"$work/changelog"
for field in Version:"$expected" Distribution:"$codename"; do
    said=$(dpkg-parsechangelog -l "$work/changelog" -S "${field%%:*}")
    [ "$said" = "${field#*:}" ] || fail "the changelog's latest ${field%%:*} is $said"
done

# No link or address that leads nowhere: no placeholder in any field or document, and with no
# home page set, no link at all.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
documents=$(dpkg-deb -f "$deb"; cat "$work/changelog" "$root/usr/share/doc/merabor/copyright" \
            "$metainfo")
if grep -iE 'example\.(org|com|net)|@localhost' <<<"$documents"; then
    fail "a placeholder address in the package"
fi
links=$({ dpkg-deb -f "$deb" Homepage; grep -oE 'https?://[^<"]*' "$metainfo" || true; } |
        sed '/^$/d')
[ -z "$links" ] || fail "links with no home page set: $links"
end_checks "$(basename "$deb") holds what it must for Debian $number"
