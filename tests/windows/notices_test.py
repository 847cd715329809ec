#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices shipped in the Windows folder say what this build put in it, checked against
what the build knows rather than against the words of the notice's template:
  - every file in the folder is the program or a notice the table below names, and each of
    those is there, not empty, and named by licences/NOTICE.txt: a file added later without
    its notice, or a notice left behind, fails;
  - the versions NOTICE.txt gives are those dpkg reports for the packages the build took Qt,
    its translation and the MinGW-w64 runtime from, and for their source packages, and for the
    tools that decide the program's bytes; its account of how Qt was built is the Qt build's own;
  - the notices of Qt and of the third-party code in it are what the collector wrote when Qt
    was built (every component it found), and the licences of the program and of the runtime
    are the files they come from;
  - the source NOTICE.txt offers lies beside the downloads, each file named by NOTICE.txt: the
    program's archive, of this version, holding the files of this source tree (as they are,
    committed or not) and its time, and nothing of builds or downloads, and Debian's source
    package of the Qt dpkg reports, its .dsc and every file the .dsc lists, with the checksum
    it gives.

  notices_test.py PACKAGE_FOLDER QT_NOTICES_FOLDER GCC_RUNTIME_PACKAGE MINGW_RUNTIME_PACKAGE
"""
import hashlib
import os
import re
import subprocess
import sys
import tarfile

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


def named(notice, name):
    return re.search(r"(?<!\S)" + re.escape(name) + r"(?!\S)", notice) is not None


def tree_time(source):
    """The time of a git checkout, as the build takes it when not given one."""
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"], check=True,
                              capture_output=True, text=True).stdout)


def check_offered_source(folder, notice, qt_source, qt_source_version):
    """The files of the source offer, beside the downloads and named by NOTICE.txt."""
    downloads = os.path.dirname(os.path.abspath(folder))
    version = re.fullmatch(r"merabor-(.+)-windows-[a-z0-9]+", os.path.basename(folder)).group(1)
    archive = f"merabor-{version}-source.tar.gz"
    dsc = f"{qt_source}_{re.sub(r'^[0-9]+:', '', qt_source_version)}.dsc"
    for name in (archive, dsc):
        check(named(notice, name), f"licences/NOTICE.txt does not name {name}")
        check(os.path.isfile(os.path.join(downloads, name)), f"{name} is not beside the downloads")
    if os.path.isfile(os.path.join(downloads, dsc)):
        listed = re.search(r"^Checksums-Sha256:\n((?: .*\n)+)",
                           open(os.path.join(downloads, dsc), encoding="utf-8").read(), re.M)
        check(listed is not None, f"{dsc} lists no files")
        for line in listed.group(1).splitlines() if listed else []:
            checksum, _, name = line.split()
            path = os.path.join(downloads, name)
            check(named(notice, name), f"licences/NOTICE.txt does not name {name}")
            check(os.path.isfile(path) and
                  hashlib.sha256(open(path, "rb").read()).hexdigest() == checksum,
                  f"{name}, listed by {dsc}, is not beside the downloads as {dsc} gives it")
    if not os.path.isfile(os.path.join(downloads, archive)):
        return

    # The program's archive holds this source tree's files, and nothing a build or a download
    # leaves in it.
    source = os.path.normpath(os.path.join(HERE, "..", ".."))
    with tarfile.open(os.path.join(downloads, archive)) as packed:
        members = {member.name: member for member in packed.getmembers()}
        top = f"merabor-{version}"
        for name, member in members.items():
            check(name == top or name.startswith(top + "/"),
                  f"{archive} holds {name} outside {top}/")
            parts = name.split("/")[1:]
            check(not parts or (parts[0] not in ("dist", ".git") and
                                not parts[0].startswith("build") and
                                "CMakeCache.txt" not in parts and ".cache" not in parts),
                  f"{archive} holds {name}, of a build, a download, a cache or git")
            if parts == ["source-date-epoch"] and not os.path.exists(
                    os.path.join(source, *parts)):
                check(packed.extractfile(member).read().decode() == f"{tree_time(source)}\n",
                      f"{name} is not the time of this source tree")
            elif member.isreg() and len(parts) > 0:
                path = os.path.join(source, *parts)
                check(os.path.isfile(path) and
                      open(path, "rb").read() == packed.extractfile(member).read(),
                      f"{name} in {archive} is not the file of this source tree")
    try:
        tracked = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True,
                                 capture_output=True).stdout.decode().split("\0")
    except (OSError, subprocess.CalledProcessError):
        tracked = []  # a tree without git: the files compared above are all there is to check
    for name in tracked:
        if name and os.path.lexists(os.path.join(source, name)):
            check(f"merabor-{version}/{name}" in members, f"{archive} lacks {name}")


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
    translations_version, source, source_version = package("qt6-translations-l10n")
    said += [f"qt6-translations-l10n {translations_version}", f"{source} {source_version}"]
    for tool in ("g++-mingw-w64-i686-posix", "binutils-mingw-w64-i686", "qt6-base-dev",
                 "qt6-translations-l10n", "cmake", "ninja-build"):
        said.append(f"{tool} {package(tool)[0]}")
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

    check_offered_source(folder, notice, qt_source, qt_source_version)

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(f"Each of the {len(shipped)} files in the folder is covered by notices that say what "
          "the build put in it")


if __name__ == "__main__":
    main()
