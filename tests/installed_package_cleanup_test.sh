#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_package_test.sh leaves the machine's packages as it found them however it ends, and
# waits for the package system's lock while another package manager holds it:
#   - a failure after installing, or SIGINT, SIGTERM or SIGHUP, and the package is purged;
#   - another program holds dpkg's frontend lock while it installs, or while it purges after a
#     failure, and it waits, then installs or purges;
#   - the package installed by someone else, and it refuses and leaves it installed.
# The program's start is replaced by a stand-in for xvfb-run that notes the package's state and
# fails, is interrupted, takes the lock or succeeds. Runs as root, on this machine's packages,
# only where the program is not installed and no other package manager runs; whatever it
# installs it purges, and it removes nothing else.
#   installed_package_cleanup_test.sh PACKAGE_FILE
set -euo pipefail
deb=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)
apt_get_waiting=$tests/../scripts/apt-get-waiting
export DEBIAN_FRONTEND=noninteractive

state() { dpkg-query -W -f='${Status}' merabor 2>/dev/null || true; }
case $(state) in
    "" | *" not-installed") ;;
    *) echo "merabor is installed on this machine already; not touching it"; exit 1 ;;
esac
others=$(ps -e -o pid=,comm= |
         awk '$2 ~ /^(apt|apt-get|aptitude|dpkg|unattended-upgr|packagekitd|synaptic)$/')
if [ -n "$others" ]; then
    echo "another package manager runs; try again when it is done:"$'\n'"$others"
    exit 1
fi
# dpkg's frontend lock, which apt takes before it changes packages.
eval "$(apt-config shell status Dir::State::status/f)"
frontend_lock=$(dirname "$status")/lock-frontend

work=$(mktemp -d)
# Whatever is installed now was installed by this test.
trap '[ -z "$(state | grep -v not-installed)" ] ||
      "$apt_get_waiting" purge -y -qq merabor >/dev/null; rm -rf "$work"' EXIT

# The stand-in notes the package's state, then does what ACTION says.
mkdir "$work/bin"
cat >"$work/bin/xvfb-run" <<'STAND_IN'
#!/bin/bash
dpkg-query -W -f='${Status}' merabor >"$stand_in/seen"
case $action in
    fail) exit 1 ;;
    succeed) exit 0 ;;
    INT | TERM | HUP) kill -s "$action" "$PPID"; exit 0 ;;
    hold-and-fail)
        # Held past the test's end: its purge must wait for it.
        exec 3< <(python3 "$tests/hold_lock.py" "$frontend_lock" 4)
        read -r held <&3 && [ "$held" = held ] && exit 1
        echo "the stand-in could not hold the lock" >&2; exit 2 ;;
esac
STAND_IN
chmod +x "$work/bin/xvfb-run"
stand_in=$work/bin
export stand_in tests frontend_lock

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ACTION, the status installed_package_test.sh must end with, and whether the lock is held
# while it installs.
while read -r action expected hold_while_installing; do
    rm -f "$stand_in/seen"
    holder=
    if [ "$hold_while_installing" = yes ]; then
        exec 4< <(python3 "$tests/hold_lock.py" "$frontend_lock" 4)
        holder=$!
        read -r held <&4 && [ "$held" = held ] || { fail "$action: lock not held"; continue; }
    fi
    status=0
    action=$action PATH=$work/bin:$PATH "$tests/installed_package_test.sh" "$deb" \
        >"$work/output" 2>&1 || status=$?
    [ -z "$holder" ] || wait "$holder" || true
    exec 4<&-
    what="$action (lock held while installing: $hold_while_installing)"
    [ "$status" -eq "$expected" ] ||
        fail "$what ended with $status, not $expected:"$'\n'"$(cat "$work/output")"
    [ "$(cat "$stand_in/seen" 2>/dev/null)" = "install ok installed" ] ||
        fail "$what: the program was not installed when it was to start"
    case $(state) in
        "" | *" not-installed") echo "ok: $what, and merabor is purged" ;;
        *) fail "$what left merabor behind: $(state)"
           "$apt_get_waiting" purge -y -qq merabor >/dev/null ;;
    esac
done <<'CASES'
fail 1 no
INT 130 no
TERM 143 no
HUP 129 no
hold-and-fail 1 no
succeed 0 yes
CASES

# Installed by someone else: refused, and left installed.
"$apt_get_waiting" install -y -qq --no-install-recommends "$deb" >/dev/null
if action=succeed PATH=$work/bin:$PATH "$tests/installed_package_test.sh" "$deb" \
    >"$work/output" 2>&1; then
    fail "ran where merabor was installed already"
fi
grep -q "installed on this machine already" "$work/output" ||
    fail "no refusal where merabor was installed already:"$'\n'"$(cat "$work/output")"
[ "$(state)" = "install ok installed" ] || fail "removed a merabor installed before it: $(state)"
"$apt_get_waiting" purge -y -qq merabor >/dev/null

[ "$failures" -eq 0 ]
echo "installed_package_test.sh leaves the packages as it found them, and waits for the lock"
