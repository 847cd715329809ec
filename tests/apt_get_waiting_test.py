#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/apt-get-waiting waits while another program holds the lock its apt-get call takes,
then succeeds; gives up with apt's error once its time is over; and fails at once on any other
error. apt runs on a package system of the test's own (empty package lists and dpkg status in
a temporary folder, no sources), so the machine's locks and packages are not touched and no
root is needed. Each case is shown to mean something: plain apt-get fails at once under the
same lock.
  apt_get_waiting_test.py SOURCE_DIRECTORY
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None
HERE = os.path.dirname(os.path.abspath(__file__))

# The apt-get commands and the lock each takes, relative to the test's package system.
COMMANDS = [
    (["update"], "lists/lock"),  # the package lists' lock, for which apt itself does not wait
    (["check"], "dpkg/lock-frontend"),  # dpkg's frontend lock, taken to change packages
]


class AptGetWaitingTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        root = self.folder.name
        for folder in ("lists", "sources", "cache", "dpkg"):
            os.mkdir(os.path.join(root, folder))
        open(os.path.join(root, "dpkg", "status"), "w").close()
        self.options = []
        for name, value in [("Dir::State::Lists", "lists/"), ("Dir::Etc::SourceParts", "sources"),
                            ("Dir::Cache", "cache/"), ("Dir::State::status", "dpkg/status")]:
            self.options += ["-o", f"{name}={os.path.join(root, value)}"]
        self.options += ["-o", "Dir::Etc::SourceList=/dev/null"]
        # apt makes its lock files on first use; the holder only takes existing ones.
        for command, _ in COMMANDS:
            self.apt_get(["apt-get"], command).check_returncode()

    def apt_get(self, program, command, seconds=None, **options):
        environment = dict(os.environ)
        if seconds is not None:
            environment["MERABOR_APT_LOCK_SECONDS"] = str(seconds)
        return subprocess.run(program + self.options + ["-qq"] + command, env=environment,
                              capture_output=True, text=True, timeout=120, **options)

    def waiting(self, command, seconds=None):
        return self.apt_get([os.path.join(SOURCE, "scripts", "apt-get-waiting")], command,
                            seconds)

    def path(self, lock):
        return os.path.join(self.folder.name, lock)

    def hold(self, lock, seconds):
        holder = subprocess.Popen([sys.executable, os.path.join(HERE, "hold_lock.py"),
                                   self.path(lock), str(seconds)],
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.stdout.close)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.assertEqual(holder.stdout.readline(), "held\n")
        return holder

    def test_waits_for_the_lock_then_succeeds(self):
        for command, lock in COMMANDS:
            with self.subTest(command=command):
                holder = self.hold(lock, 4)
                plain = self.apt_get(["apt-get"], command)
                self.assertNotEqual(plain.returncode, 0)
                self.assertIn(self.path(lock), plain.stderr)
                waited = self.waiting(command)
                self.assertEqual(waited.returncode, 0, waited.stderr)
                # Only the holder's end let it through: it is over by now.
                self.assertIsNotNone(holder.poll())

    def test_gives_up_with_apts_error_when_its_time_is_over(self):
        for command, lock in COMMANDS:
            with self.subTest(command=command):
                holder = self.hold(lock, 600)
                given_up = self.waiting(command, seconds=3)
                self.assertNotEqual(given_up.returncode, 0)
                self.assertIn(self.path(lock), given_up.stderr)
                self.assertIsNone(holder.poll())
                holder.kill()

    def test_other_errors_fail_at_once(self):
        # A malformed source: nothing to wait for, although it may wait ten minutes for a lock
        # (the run's own timeout would end a retrying call).
        with open(os.path.join(self.folder.name, "sources", "bad.list"), "w") as sources:
            sources.write("deb\n")
        failed = self.waiting(["update"], seconds=600)
        self.assertNotEqual(failed.returncode, 0)
        self.assertIn("Malformed", failed.stderr)
        self.assertNotIn("waiting", failed.stderr)

    def test_refuses_a_time_that_is_no_number(self):
        refused = self.waiting(["check"], seconds="ten")
        self.assertEqual(refused.returncode, 2)
        self.assertIn("MERABOR_APT_LOCK_SECONDS", refused.stderr)


if __name__ == "__main__":
    unittest.main()
