#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices shipped in the Windows folder say what this build put in it, checked against
what the build knows rather than against the words of the notice's template:
  - every file in the folder is the program or a notice the table below names, and each of
    those is there, not empty, and named by licences/NOTICE.txt: a file added later without
    its notice, or a notice left behind, fails;
  - the versions NOTICE.txt gives are those dpkg reports for the packages the build took Qt,
    its translation and the MinGW-w64 runtime from, and its account of how Qt was built is the
    Qt build's own;
  - the notices of Qt and of the third-party code in it are what the collector wrote when Qt
    was built (every component it found), and the licences of the program and of the runtime
    are the files they come from.

  notices_test.py PACKAGE_FOLDER QT_NOTICES_FOLDER GCC_RUNTIME_PACKAGE MINGW_RUNTIME_PACKAGE
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Each shipped program, and the files that give the licences and notices of all that is in it:
# merabor.exe holds the program, Qt and the MinGW runtime.
NOTICES = {
    "merabor.exe": ["LICENSE.txt", "licences/NOTICE.txt",
                    "licences/qt/Qt-LGPL-3.0-only.txt", "licences/qt/Qt-GPL-3.0-only.txt",
                    "licences/qt/Qt-third-party.txt",
                    "licences/mingw-w64/gcc-runtime.txt",
                    "licences/mingw-w64/mingw-w64-runtime.txt"],
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def package(name):
    """An installed package's version, and its source package's name and version."""
    fields = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}|${source:Package}|${source:Version}", name],
        check=True, capture_output=True, text=True).stdout
    return fields.split("|")


def read(path):
    return open(path, "rb").read() if os.path.isfile(path) else None


def main():
    folder, qt_notices, gcc_runtime, mingw_runtime = sys.argv[1:5]
    shipped = sorted(os.path.relpath(os.path.join(d, f), folder).replace(os.sep, "/")
                     for d, _, files in os.walk(folder) for f in files)
    covered = set(NOTICES) | {name for names in NOTICES.values() for name in names}
    for name in shipped:
        check(name in covered, f"{name} is shipped, but neither a program with its notices nor "
                               "a notice of one")
    notice = (read(os.path.join(folder, "licences/NOTICE.txt")) or b"").decode("utf-8")
    for name in sorted(covered):
        check(name in shipped and read(os.path.join(folder, name)).strip() != b"",
              f"{name} is missing or empty")
        check(name in notice or name == "licences/NOTICE.txt",
              f"licences/NOTICE.txt does not name {name}")

    # The versions of what is linked in, as dpkg knows them.
    qt_version, qt_source, qt_source_version = package("qt6-base-dev")
    upstream = re.sub(r"^[0-9]+:|[+~-].*$", "", qt_version)
    said = [f"Qt {upstream},", f"{qt_source} {qt_source_version}"]
    translations_version, _, _ = package("qt6-translations-l10n")
    said.append(f"qt6-translations-l10n {translations_version}")
    for runtime in (gcc_runtime, mingw_runtime):
        version, source, source_version = package(runtime)
        said += [f"{runtime} {version}", f"{source} {source_version}"]
    flowing = " ".join(notice.split())  # a name and its version may be on two lines
    for words in said:
        check(words in flowing, f"licences/NOTICE.txt does not say {words!r}")

    # What was known when Qt was built: how (NOTICE.txt says it), and the notices of Qt and of
    # the third-party code it is built from.
    collected = sorted(os.listdir(qt_notices))
    check("Qt-third-party.txt" in collected, f"the collector wrote no notices in {qt_notices}")
    for name in collected:
        written = read(os.path.join(qt_notices, name))
        if name == "qt-build.txt":
            check(written.decode("utf-8").strip() in notice,
                  "licences/NOTICE.txt does not say how Qt was built, as the Qt build does")
        else:
            check(read(os.path.join(folder, "licences/qt", name)) == written,
                  f"licences/qt/{name} is not the notice written when Qt was built")
    for name, origin in [("LICENSE.txt", os.path.join(HERE, "..", "..", "LICENSE")),
                         ("licences/mingw-w64/gcc-runtime.txt",
                          f"/usr/share/doc/{gcc_runtime}/copyright"),
                         ("licences/mingw-w64/mingw-w64-runtime.txt",
                          f"/usr/share/doc/{mingw_runtime}/copyright")]:
        check(read(os.path.join(folder, name)) == read(origin), f"{name} is not {origin}")

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(f"Each of the {len(shipped)} files in the folder is covered by notices that say what "
          "the build put in it")


if __name__ == "__main__":
    main()
