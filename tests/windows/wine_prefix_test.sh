#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Wine runs only in a prefix made for a test run: wine-run, and the tests that run Wine through
# it, refuse to start it with no prefix given (Wine would take the user's own, ~/.wine) or with a
# prefix not marked as made for a run, and leave both as they were.
#   wine_prefix_test.sh WINE_RUN SETUP_TEST
set -uo pipefail
. "$(dirname "$0")/../test_helpers.sh"
wine_run=$1
setup_test=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/not-marked"

# Each with a home of its own, in which Wine would make ~/.wine.
refused() {
    local prefix=$1
    shift
    if [ -n "$prefix" ]; then
        env HOME="$work/home" WINEPREFIX="$prefix" "$@" >"$work/said" 2>&1
    else
        env -u WINEPREFIX HOME="$work/home" "$@" >"$work/said" 2>&1
    fi
    local status=$?
    [ "$status" -ne 0 ] || fail "$* ran with WINEPREFIX=${prefix:-unset}"
    grep -q "not a Wine prefix made for a test run" "$work/said" ||
        fail "$* gave no reason: $(head -c 300 "$work/said")"
}

refused "" "$wine_run" cmd /c exit
refused "$work/not-marked" "$wine_run" cmd /c exit
refused "$work/new" "$wine_run" cmd /c exit
refused "" python3 "$setup_test" setup.exe package make-setup.cmake makensis icon.ico 1.00.0065 \
    shortcut_target.exe titled_window.exe version_text.exe

[ ! -e "$work/home/.wine" ] || fail "a prefix was made in the home folder"
[ -z "$(ls -A "$work/not-marked")" ] || fail "the unmarked prefix was written to"
[ ! -e "$work/new" ] || fail "a prefix was made where none was"

end_checks "Wine runs only in a prefix made for the test run"
