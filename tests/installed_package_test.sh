#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a Debian package of the program with apt, as a user does, on this machine's release
# (one built on another release included), starts the installed program from its desktop entry
# on a virtual display, ends it with "Изход", and removes the package again. Runs as root.
#   installed_package_test.sh [--orca-hears-results] PACKAGE_FILE
# --orca-hears-results also has Orca read the installed program, started from the entry's
# command, and say its results when "Изчисли" is pressed (tests/screen_reader/): the package
# built for a release whose Qt can announce them must do so.
#
# The machine is left as it was: the test refuses to run where the program is installed
# already (it would remove it) or where apt would install anything besides it (those packages
# would stay), purges the package it installed however it ends (a failure, an interrupt), and
# everything the program and the desktop keep lies in a home of the test's. Its apt calls wait
# while another package manager holds the package system's lock (scripts/apt-get-waiting).
set -euo pipefail
orca=false
if [ "${1:-}" = --orca-hears-results ]; then
    orca=true
    shift
fi
deb=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)
apt_get_waiting=$tests/../scripts/apt-get-waiting
export DEBIAN_FRONTEND=noninteractive

case $(dpkg-query -W -f='${Status}' merabor 2>/dev/null || true) in
    "" | *" not-installed") ;;
    *) echo "merabor is installed on this machine already; not replacing it"; exit 1 ;;
esac
# What apt would install: this package alone, its dependencies being there already.
planned=$(apt-get install --simulate --no-install-recommends "$deb" | sed -n 's/^Inst \([^ ]*\).*/\1/p')
if [ "$planned" != merabor ]; then
    echo "apt would install more than merabor here: $(echo $planned); install-deps test first"
    exit 1
fi

# From here on the package is the test's, installed or half so: it is purged again whatever
# ends the test, waiting for the lock as the install did, without being interrupted itself.
work=$(mktemp -d)
purge_package() {
    local status=$?
    trap '' INT TERM HUP
    if dpkg-query -W merabor >/dev/null 2>&1 &&
        ! "$apt_get_waiting" purge -y -qq merabor >/dev/null; then
        echo "merabor, installed by this test, could not be purged: apt-get purge merabor" >&2
        status=1
    fi
    rm -rf "$work"
    exit "$status"
}
trap purge_package EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
"$apt_get_waiting" install -y -qq --no-install-recommends "$deb" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

entry=$(dpkg -L merabor | grep '^/usr/share/applications/.*\.desktop$')
export command=$(sed -n 's/^Exec=//p' "$entry") program_window_functions=$tests/program_window.sh
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
    set -u
    . "$program_window_functions"
    start_program_window 20 $command || exit 1
    end_program_through_button
'
. /etc/os-release
echo "$(basename "$deb") installs, starts and ends on $PRETTY_NAME"

if $orca; then
    # The entry's command, found where a desktop finds it: on the PATH.
    read -r program _ <<<"$command"
    /usr/bin/python3 "$tests/screen_reader/screen_reader_test.py" "$(command -v "$program")" \
        --results-announced
    echo "Orca says the results of the installed $(basename "$deb") on $PRETTY_NAME"
fi
