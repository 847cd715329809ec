#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs sharing the cache of Qt and GoogleTest for Windows do not destroy each other's work, checked
# in a cache folder made for the test, with stand-ins for the built folders:
#   - a run waits while another one builds;
#   - a folder of other versions or options is removed once no run uses it, and kept while one
#     does (holds its lock); one built from a changed Qt source is the user's, and kept;
#   - the folder of the present versions and options is reused as it is.
set -euo pipefail
. "$(dirname "$0")/test_helpers.sh"
build=$(cd "$(dirname "$0")/../scripts" && pwd)/build-windows-libraries
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MERABOR_CACHE=$work/cache

prefix=$("$build" --folder-name)
mkdir -p "$prefix" "$MERABOR_CACHE/windows-i686-w64-mingw32-qtold-in-use" \
    "$MERABOR_CACHE/windows-i686-w64-mingw32-qtold-unused"
changed=${prefix/-gtest/-changed0123456789abcdef-gtest}
mkdir "$changed"
# Complete, with the source of its Qt kept.
for folder in "$MERABOR_CACHE"/windows-*; do touch "$folder/.complete" "$folder/qt-source.id"; done

flock -s "$MERABOR_CACHE/windows-i686-w64-mingw32-qtold-in-use.lock" sleep 4 &
flock "$MERABOR_CACHE/windows-build.lock" sleep 2 &
sleep 0.5
printed=$("$build" 2>"$work/said")
wait

grep -q "Waiting for another run" "$work/said" || fail "it did not wait for the build under way"
[ "$printed" = "$prefix" ] || fail "it printed $printed, not $prefix"
[ -f "$prefix/.complete" ] || fail "the present folder is gone"
[ -d "$MERABOR_CACHE/windows-i686-w64-mingw32-qtold-in-use" ] || fail "a folder in use was removed"
[ ! -e "$MERABOR_CACHE/windows-i686-w64-mingw32-qtold-unused" ] || fail "an unused folder stayed"
[ -d "$changed" ] || fail "a folder built from a changed Qt source was removed"

end_checks "Runs share the cache of Qt for Windows without harm"
