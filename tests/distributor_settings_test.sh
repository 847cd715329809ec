#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A distributor sets the project's contact and home page once, when configuring, and every file
# of the build that names them takes them from there: the metainfo's home page and screenshot,
# which then passes appstream's validator with no warning, and the authors' details the window
# shows, with the telephone and town set beside them. (Debian's package names its maintainer and
# home page in debian/control and debian/copyright, which a distributor edits as Debian does.)
# A contact that is not "Name <address>" stops the configuration rather than reaching a file.
#   distributor_settings_test.sh SOURCE_DIRECTORY APPSTREAMCLI APPLICATION_ID CXX_COMPILER
set -euo pipefail
source=$1
appstreamcli=$2
id=$3
cxx=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/test_helpers.sh"

# A host under .test, the top-level domain kept for tests, which reaches no one. The home page
# ends in a slash, which the screenshot's address must not double.
host=merabor.test
scheme=https
homepage=$scheme://$host/
contact="Мария Петрова <maria@merabor.test>"
# A town with quotes and a backslash, which the window's source must carry as they are.
town='гр. "Свети Влас" \ Бургаско'
cmake -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DMERABOR_HOMEPAGE="$homepage" \
    -DMERABOR_CONTACT="$contact" -DMERABOR_AUTHOR_TELEPHONE="тел. +359 2 123 4567" \
    -DMERABOR_AUTHOR_TOWN="$town" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }

# The four texts "За Автора" writes into the result boxes, as the window is compiled with them.
author_boxes() {
    printf '%s\n' '#include <cstdio>' '#include "author_info.h"' \
        'int main() { std::printf("%s|%s|%s|%s\n", kAuthorInfo.name, kAuthorInfo.email,' \
        '                         kAuthorInfo.telephone, kAuthorInfo.town); }' >"$work/boxes.cpp"
    "$cxx" -std=c++20 -I "$1/window" "$work/boxes.cpp" -o "$work/boxes" && "$work/boxes"
}
expected='Мария Петрова|maria@merabor.test|тел. +359 2 123 4567|гр. "Свети Влас" \ Бургаско'
shown=$(author_boxes "$work/build")
[ "$shown" = "$expected" ] || fail "the window shows \"$shown\" as the authors' details"

metainfo=$work/build/resources/$id.metainfo.xml
grep -qxF "  <url type=\"homepage\">$homepage</url>" "$metainfo" ||
    fail "the metainfo does not name the home page"
grep -qxF "      <image>$scheme://$host/screenshot.png</image>" "$metainfo" ||
    fail "the metainfo's screenshot is not on the home page"
"$(dirname "$0")/metainfo_test.sh" "$appstreamcli" "$metainfo" "$homepage" >"$work/validate.log" ||
    { cat "$work/validate.log"; fail "the metainfo with a home page is not valid"; }

# Nothing set: the makers' name alone, and no details that would reach no one.
cmake -S "$source" -B "$work/unset" -DBUILD_TESTING=OFF >"$work/unset.log" ||
    { cat "$work/unset.log"; exit 1; }
shown=$(author_boxes "$work/unset")
[ "$shown" = "Разработчиците на Мерабор|||" ] ||
    fail "without settings the window shows \"$shown\" as the authors' details"

# Not an address: the configuration stops and says why.
for wrong in "Мария Петрова" "maria@merabor.test" "Мария <maria>"; do
    if cmake -S "$source" -B "$work/wrong" -DBUILD_TESTING=OFF -DMERABOR_CONTACT="$wrong" \
        >"$work/wrong.log" 2>&1; then
        fail "the contact \"$wrong\" was taken"
    elif ! grep -qF "MERABOR_CONTACT is \"$wrong\"" "$work/wrong.log"; then
        cat "$work/wrong.log"; fail "no reason given for the contact \"$wrong\""
    fi
    rm -rf "$work/wrong"
done
end_checks "Every file names the contact and home page it was given"
