#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of one version of the program, each built on its own release, are told
# apart and ordered as Debian orders versions: each names its release in its version and file
# name (1.0.0.65+deb12u1), and dpkg sorts them so that upgrading Debian to the later release
# upgrades the program to that release's package, a package of the plain version (as shipped
# before there was one per release) is upgraded by either, and the program's next version is
# an upgrade on any release.
#   debian_release_versions_test.sh EARLIER_RELEASE_PACKAGE LATER_RELEASE_PACKAGE
set -euo pipefail
. "$(dirname "$0")/test_helpers.sh"

# Reads a package's version into the variables PREFIX_version, PREFIX_program, PREFIX_release.
read_package() {
    local version
    version=$(dpkg-deb -f "$2" Version)
    [[ $version =~ ^([0-9.]+)\+deb([0-9]+)u([0-9]+)$ ]] ||
        { fail "$(basename "$2"): version $version names no Debian release"; return; }
    [[ $(basename "$2") == merabor_${version}_*.deb ]] ||
        fail "$(basename "$2") does not carry its version $version"
    printf -v "$1_version" %s "$version"
    printf -v "$1_program" %s "${BASH_REMATCH[1]}"
    printf -v "$1_release" %s "${BASH_REMATCH[2]}"
}
read_package earlier "$1"
read_package later "$2"
[ "$failures" -eq 0 ] || end_checks
[ "$earlier_program" = "$later_program" ] ||
    fail "the packages are of two versions: $earlier_program and $later_program"
[ "$earlier_release" -lt "$later_release" ] ||
    fail "Debian $earlier_release is not earlier than Debian $later_release"

program=$earlier_program
next=${program%.*}.$((${program##*.} + 1))
# lower < higher, each as an upgrade on the way from Debian $earlier_release to $later_release
while read -r lower higher why; do
    if dpkg --compare-versions "$lower" lt "$higher"; then
        echo "ok   $lower < $higher: $why"
    else
        fail "$lower is not below $higher: $why"
    fi
done <<EOF
$program $earlier_version the earlier release's package upgrades the plain version
$program $later_version the later release's package upgrades the plain version
$earlier_version $later_version upgrading Debian upgrades the program to the later release's package
${program}+deb${earlier_release}u2 $later_version a rebuild for the earlier release stays below the later release's package
$later_version $next+deb${earlier_release}u1 the next version upgrades on the earlier release too
EOF
end_checks "dpkg orders the packages of Debian $earlier_release and $later_release as upgrades go"
