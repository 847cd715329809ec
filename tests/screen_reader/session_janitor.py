# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Clears up after a screen reader test session, however the test ended: stops every process the
session left running and removes the session's folder.

    python3 session_janitor.py TEST_PROCESS_ID FOLDER

The test starts it first and stops it last; should the test be killed outright, the janitor is
told by the kernel (PR_SET_PDEATHSIG) and clears up all the same. The session's processes are
known by their environment, which holds SESSION_VARIABLE=FOLDER: every process the session
starts inherits it, also those started in turn by the buses, which the test never sees.
"""

import ctypes
import os
import shutil
import signal
import sys
import time

SESSION_VARIABLE = "MERABOR_SCREEN_READER_SESSION"
_PR_SET_PDEATHSIG = 1


def session_processes(folder):
    mark = f"{SESSION_VARIABLE}={folder}".encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if mark in environ.read().split(b"\0"):
                    yield int(entry)
        except OSError:
            continue  # gone, or someone else's


def stop_all(folder):
    for signum in (signal.SIGTERM, signal.SIGKILL):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            processes = list(session_processes(folder))
            if not processes:
                return
            for pid in processes:
                try:
                    os.kill(pid, signum)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)


def main():
    test, folder = int(sys.argv[1]), sys.argv[2]
    signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM])
    ctypes.CDLL(None).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
    if os.getppid() == test:  # else the test has already ended
        signal.sigwait([signal.SIGTERM])
    stop_all(folder)
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
