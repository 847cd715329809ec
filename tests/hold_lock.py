#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds an existing lock file of the package system as apt and dpkg take it (an fcntl write
lock over the whole file) for SECONDS, as another package manager does, then lets it go. It
says "held" on its output once the lock is its own, and fails at once if another program
holds it already. The file is neither made nor changed.
  hold_lock.py LOCK_FILE SECONDS
"""
import fcntl
import os
import sys
import time

path, seconds = sys.argv[1], float(sys.argv[2])
lock = os.open(path, os.O_RDWR)
try:
    fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    sys.exit(f"hold_lock.py: {path} is held by another program")
print("held", flush=True)
time.sleep(seconds)
