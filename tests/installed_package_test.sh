#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a Debian package of the program with apt, as a user does, on this machine's release
# (one built on another release included), starts the installed program from its desktop entry
# on a virtual display, ends it with "Изход", and removes the package again. Runs as root.
#   installed_package_test.sh PACKAGE_FILE
set -euo pipefail
deb=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap 'apt-get purge -y -qq merabor >/dev/null' EXIT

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
