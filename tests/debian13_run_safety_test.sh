#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/test-debian13 leaves on the machine that runs it, checked in a cache folder made for
# this test (its name has a space, as a user's folder may):
#   1. a run interrupted in the middle of the suite, as Ctrl+C does, or killed outright, as a
#      time-out or the out-of-memory killer does, leaves nothing mounted and no process behind,
#      and the root free;
#   2. a second run waits while another one holds the root;
#   3. a root found unsound is not removed while anything is mounted below it, and what is
#      mounted there is left untouched, also when the cache is reached through a link;
#   4. rebuilding a root found unsound leaves the machine's /dev as it was;
#   5. run as root with its cache in a user's home, it leaves there only what the user owns.
# Runs as root; takes a copy of a sound Debian 13 root to start from.
#   debian13_run_safety_test.sh SOUND_ROOT
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
seed=${1:?usage: debian13_run_safety_test.sh SOUND_ROOT}
[ "$(id -u)" -eq 0 ] || { echo "debian13_run_safety_test.sh runs as root" >&2; exit 2; }

work=$(mktemp -d /var/tmp/merabor-safety.XXXXXX)
cache="$work/a cache"
root=$cache/debian-13-root
export MERABOR_CACHE=$cache
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The mounts at or below $1, if any.
mounts_below() { "$scripts/mounts-below" "$1" || true; }
# The processes whose root folder is at or below $1.
processes_in() {
    local process where
    for process in /proc/[0-9]*; do
        where=$(readlink "$process/root" 2>/dev/null) || continue
        if [[ $where == "$1" || $where == "$1"/* ]]; then echo "${process#/proc/}"; fi
    done
}
# Of the machine's /dev, what a rebuild of the root could have touched, had it reached it: the
# entries of the names in $dev_names, each with its kind, mode, owner and device number. Other
# programs may come and go in the rest of /dev (shared memory, above all) while a root is made.
dev_listing() {
    awk 'NR == FNR { names[$0]; next } $1 in names' <(echo "$dev_names") \
        <(find /dev -xdev -printf '%p %y %m %U:%G %D %l\n' 2>/dev/null) | sort
}

finish() {
    local target
    mounts_below "$work" | sort -r | while read -r target; do umount -l "$target" || true; done
    if [ -z "$(mounts_below "$work")" ]; then rm -rf --one-file-system "$work"; fi
}
trap finish EXIT

echo "Copying the Debian 13 root into $cache"
mkdir -p "$cache"
cp -a "$seed" "$root"

# Whether the suite is in the middle of its desktop tests in the root: ctest runs, and so does a
# display of its own, with whatever the test started on it.
suite_running() {
    local process names=" "
    for process in $(processes_in "$root"); do
        names+="$(cat "/proc/$process/comm" 2>/dev/null) "
    done
    [[ $names == *" ctest "* && $names == *" Xvfb "* ]]
}

# 1. Interrupted in the middle of the suite, while a desktop test runs.
# A command started in the background of a script ignores Ctrl+C; the run is given it back.
setsid env --default-signal=INT "$scripts/test-debian13" >"$work/interrupted.log" 2>&1 &
run=$!
for _ in $(seq 1 9000); do
    suite_running || ! kill -0 "$run" 2>/dev/null && break
    sleep 0.1
done
if suite_running && kill -0 "$run" 2>/dev/null; then
    kill -INT -- "-$run"
    status=0
    wait "$run" || status=$?
    [ "$status" -ne 0 ] || fail "the interrupted run reported success"
    echo "Interrupted with $(grep -cE '^ *[0-9]+/[0-9]+ Test' "$work/interrupted.log") tests done"
else
    fail "the suite never began in the root: $(tail -n 5 "$work/interrupted.log")"
fi
# Nothing of an ended run stays: no process in the root, no mount, no hold on the root's lock.
nothing_left_by() {
    for _ in $(seq 1 20); do
        [ -z "$(processes_in "$cache")" ] && break
        sleep 0.5
    done
    [ -z "$(processes_in "$cache")" ] ||
        fail "$1: processes left in the root: $(processes_in "$cache")"
    [ -z "$(mounts_below "$cache")" ] || fail "$1: mounts left behind: $(mounts_below "$cache")"
    flock -n "$cache/debian-13-root.lock" true || fail "$1: the root's lock is still held"
}
nothing_left_by "the interrupted run"

# The same run killed outright while the suite works in the root (it is the script that is
# killed, not what it started).
"$scripts/test-debian13" >"$work/killed.log" 2>&1 &
run=$!
for _ in $(seq 1 3000); do
    [ -n "$(processes_in "$root")" ] && grep -q "^Debian 13: " "$work/killed.log" && break
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
done
if [ -n "$(processes_in "$root")" ] && kill -0 "$run" 2>/dev/null; then
    sleep 2
    kill -KILL "$run"
    { wait "$run"; } 2>/dev/null || true  # without the shell's word that it was killed
    nothing_left_by "the killed run"
else
    fail "the suite never began in the root for the run to be killed: $(tail -n 5 "$work/killed.log")"
fi

# 2. A second run waits for the one that holds the root.
flock "$cache/debian-13-root.lock" sleep 3 &
holder=$!
sleep 0.5
waited=$("$scripts/test-debian13" --root-only)
wait "$holder"
grep -q "Waiting for another run" <<<"$waited" || fail "a second run did not wait: $waited"

# 3. An unsound root with something mounted below it: refused, and what is mounted is kept; the
# same when the cache is given as a link to it.
# What debootstrap made in the root's /dev, it would make again in a rebuild.
dev_names=$(cd "$root/dev" && find . -xdev -mindepth 1 -printf '/dev/%P\n')
before=$(dev_listing)
rm "$root/.merabor-root-made"
mount -t tmpfs -o size=1m tmpfs "$root/dev"
echo "left mounted" >"$root/dev/keep"
ln -s "$cache" "$work/linked cache"
for given in "$cache" "$work/linked cache"; do
    if MERABOR_CACHE=$given "$scripts/test-debian13" --root-only >"$work/refused.log" 2>&1; then
        fail "an unsound root in $given was replaced with something mounted below it"
    fi
    grep -q "is mounted below" "$work/refused.log" ||
        fail "$given: no reason given: $(tail -n 5 "$work/refused.log")"
    [ "$(cat "$root/dev/keep" 2>/dev/null)" = "left mounted" ] ||
        fail "$given: a mounted file system was touched"
done
umount "$root/dev"

# 4. The same root rebuilt, once nothing is mounted below it: /dev as it was.
"$scripts/test-debian13" --root-only
[ -f "$root/.merabor-root-made" ] || fail "the root was not made again"
[ -z "$(mounts_below "$cache")" ] || fail "mounts left behind: $(mounts_below "$cache")"
after=$(dev_listing)
[ -n "$after" ] || fail "no entry of /dev to compare: the root's /dev held nothing"
[ "$before" = "$after" ] || fail "/dev changed: $(diff <(echo "$before") <(echo "$after") | head)"

# 5. In a home of a user (nobody) with no cache yet. debootstrap is a stand-in that fails at
# once: all the run makes in the home, it makes before it.
home=$work/home
mkdir -p "$home" "$work/bin"
chown 65534:65534 "$home"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/debootstrap"
chmod +x "$work/bin/debootstrap"
if env -u MERABOR_CACHE -u XDG_CACHE_HOME HOME="$home" PATH="$work/bin:$PATH" \
    "$scripts/test-debian13" --root-only >"$work/home.log" 2>&1; then
    fail "a run whose debootstrap failed reported success"
fi
[ -d "$home/.cache/merabor" ] || fail "no cache was made in the home: $(tail -n 5 "$work/home.log")"
not_the_users=$(find "$home" ! -uid 65534 -printf '%u %p\n')
[ -z "$not_the_users" ] || fail "the run left in the home what its user does not own: $not_the_users"

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
fi
echo "Runs of the Debian 13 suite leave the machine as it was"
