#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every program and DLL in the Windows folder is covered by the notices shipped beside it: the
table below says which licence files cover which file. A file in the folder that the table does
not name fails the test, so that a DLL added later comes with its notice; so does a notice that
is missing, empty or silent on what it covers.

  notices_test.py PACKAGE_FOLDER
"""
import os
import subprocess
import sys

# Each shipped program or DLL, and the files that give the licences and notices of all that is
# in it: merabor.exe holds the program, Qt and the MinGW runtime.
NOTICES = {
    "merabor.exe": ["LICENSE.txt", "licences/NOTICE.txt",
                    "licences/qt/Qt-LGPL-3.0-only.txt", "licences/qt/Qt-GPL-3.0-only.txt",
                    "licences/qt/Qt-third-party.txt",
                    "licences/mingw-w64/gcc-runtime.txt",
                    "licences/mingw-w64/mingw-w64-runtime.txt"],
}

# What some notices must say, as the parts they cover are known to be made.
MUST_SAY = {
    "LICENSE.txt": ["GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007"],
    "licences/qt/Qt-LGPL-3.0-only.txt": ["GNU LESSER GENERAL PUBLIC LICENSE", "Version 3"],
    "licences/qt/Qt-GPL-3.0-only.txt": ["GNU GENERAL PUBLIC LICENSE", "Version 3"],
    "licences/qt/Qt-third-party.txt": ["PCRE2", "zlib", "Double", "TinyCBOR", "Unicode",
                                       "FreeType", "libpng", "ICC"],
    "licences/mingw-w64/gcc-runtime.txt": ["GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1"],
    "licences/mingw-w64/mingw-w64-runtime.txt": ["winpthreads"],
    # Qt is linked in, and the notice says how a user relinks the program with a changed Qt.
    "licences/NOTICE.txt": ["linked into merabor.exe", "linking the program again",
                            "scripts/build-windows-libraries", "scripts/package-windows"],
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                          capture_output=True, text=True).stdout


def main():
    folder = sys.argv[1]
    binaries = sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/")
                      for d, _, files in os.walk(folder) for f in files
                      if f.lower().endswith((".exe", ".dll")))
    for binary in binaries:
        check(binary in NOTICES, f"{binary} is shipped with no notice in the table")
    for binary in NOTICES:
        check(binary in binaries, f"{binary} is in the table but not in the folder")

    def text(name):
        path = os.path.join(folder, name)
        return open(path, encoding="utf-8", errors="replace").read() if os.path.isfile(path) else ""

    notice = text("licences/NOTICE.txt")
    for binary, covering in NOTICES.items():
        for name in covering:
            check(text(name).strip() != "", f"{binary}: {name} is missing or empty")
            check(name in notice or name == "licences/NOTICE.txt",
                  f"licences/NOTICE.txt does not point to {name}")
        check(os.path.basename(binary) in notice, f"licences/NOTICE.txt does not name {binary}")
    for name, phrases in MUST_SAY.items():
        lower = text(name).lower()
        for phrase in phrases:
            check(phrase.lower() in lower, f"{name} does not say {phrase!r}")
    # The notice names the source Qt was built from: Debian's qt6-base of the Qt installed here.
    check(f"qt6-base {installed_version('qt6-base-dev')}" in notice,
          "licences/NOTICE.txt does not name the source package Qt was built from")

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(f"Each of the {len(binaries)} programs and DLLs is covered by its notices")


if __name__ == "__main__":
    main()
