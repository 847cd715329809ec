#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zips FOLDER into ZIP, the same to the byte from the same files: the entries in the order of
their names, each stamped with the time EPOCH and no other time (no access or change time, which
a zip would otherwise keep), with no owner, compressed with deflate at its best.

    zip-folder.py FOLDER ZIP EPOCH
"""
import os
import sys
import time
import zipfile


def main():
    folder, zip_path, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    base = os.path.dirname(os.path.abspath(folder))
    # A zip holds a date and time of day, with no zone: UTC, and no earlier than 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    files = sorted(os.path.relpath(os.path.join(directory, name), base)
                   for directory, _, names in os.walk(folder) for name in names)
    with zipfile.ZipFile(zip_path, "w") as archive:
        for name in files:
            entry = zipfile.ZipInfo(name.replace(os.sep, "/"), stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o100644 << 16  # a plain file, whatever the umask
            with open(os.path.join(base, name), "rb") as file:
                archive.writestr(entry, file.read(), compresslevel=9)


if __name__ == "__main__":
    main()
