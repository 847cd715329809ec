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
import unittest
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))

# Each shipped program, and the files that give the licences and notices of all that is in it:
# merabor.exe holds the program, Qt and the MinGW runtime.
NOTICES = {
    "merabor.exe": ["LICENSE.txt", "licences/NOTICE.txt",
                    "licences/qt/Qt-LGPL-3.0-only.txt", "licences/qt/Qt-GPL-3.0-only.txt",
                    "licences/qt/Qt-third-party.txt",
                    "licences/mingw-w64/gcc-runtime.txt",
                    "licences/mingw-w64/mingw-w64-runtime.txt"],
}
COVERED = set(NOTICES) | {name for names in NOTICES.values() for name in names}
# Given on the command line.
FOLDER = QT_NOTICES = GCC_RUNTIME = MINGW_RUNTIME = None


def package(name):
    """An installed package's version, and its source package's name and version."""
    fields = subprocess.run(
        ["dpkg-query", "-W", "-f=${Version}|${source:Package}|${source:Version}", name],
        check=True, capture_output=True, text=True).stdout
    return fields.split("|")


def read(path):
    return Path(path).read_bytes() if os.path.isfile(path) else None


def named(notice, name):
    return re.search(r"(?<!\S)" + re.escape(name) + r"(?!\S)", notice) is not None


def tree_time(source):
    """The time of a git checkout, as the build takes it when not given one."""
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"], check=True,
                              capture_output=True, text=True).stdout)


class NoticesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shipped = sorted(os.path.relpath(os.path.join(d, f), FOLDER).replace(os.sep, "/")
                             for d, _, files in os.walk(FOLDER) for f in files)
        cls.notice = (read(os.path.join(FOLDER, "licences/NOTICE.txt")) or b"").decode("utf-8")
        _, cls.qt_source, cls.qt_source_version = package("qt6-base-dev")
        cls.downloads = os.path.dirname(os.path.abspath(FOLDER))
        cls.version = re.fullmatch(r"merabor-(.+)-windows-[a-z0-9]+",
                                   os.path.basename(FOLDER)).group(1)
        cls.archive = f"merabor-{cls.version}-source.tar.gz"
        cls.dsc = f"{cls.qt_source}_{re.sub(r'^[0-9]+:', '', cls.qt_source_version)}.dsc"

    def test_every_file_shipped_is_a_program_or_a_notice_of_one(self):
        for name in self.shipped:
            with self.subTest(name=name):
                self.assertIn(name, COVERED)

    def test_every_notice_is_shipped_not_empty_and_named_by_notice_txt(self):
        for name in sorted(COVERED):
            with self.subTest(name=name):
                self.assertIn(name, self.shipped)
                self.assertNotEqual(read(os.path.join(FOLDER, name)).strip(), b"", "empty")
                if name != "licences/NOTICE.txt":
                    self.assertIn(name, self.notice, "licences/NOTICE.txt does not name it")

    def test_notice_txt_says_the_versions_dpkg_reports(self):
        """Of what is linked in, and of the tools that decide the program's bytes."""
        qt_version, qt_source, qt_source_version = package("qt6-base-dev")
        upstream = re.sub(r"^[0-9]+:|[+~-].*$", "", qt_version)
        said = [f"Qt {upstream},", f"{qt_source} {qt_source_version}"]
        translations_version, source, source_version = package("qt6-translations-l10n")
        said += [f"qt6-translations-l10n {translations_version}", f"{source} {source_version}"]
        for tool in ("g++-mingw-w64-i686-posix", "binutils-mingw-w64-i686", "qt6-base-dev",
                     "qt6-translations-l10n", "cmake", "ninja-build"):
            said.append(f"{tool} {package(tool)[0]}")
        for runtime in (GCC_RUNTIME, MINGW_RUNTIME):
            version, source, source_version = package(runtime)
            said += [f"{runtime} {version}", f"{source} {source_version}"]
        flowing = " ".join(self.notice.split())  # a name and its version may be on two lines
        for words in said:
            with self.subTest(words=words):
                self.assertIn(words, flowing)

    def test_qt_notices_are_those_written_when_qt_was_built(self):
        """How Qt was built (NOTICE.txt says it), and the notices of Qt and of the third-party
        code it is built from, as the collector wrote them."""
        collected = sorted(os.listdir(QT_NOTICES))
        self.assertIn("Qt-third-party.txt", collected, "the collector wrote no notices")
        for name in collected:
            with self.subTest(name=name):
                written = read(os.path.join(QT_NOTICES, name))
                if name == "qt-build.txt":
                    self.assertIn(written.decode("utf-8").strip(), self.notice,
                                  "licences/NOTICE.txt does not say how Qt was built")
                else:
                    self.assertEqual(read(os.path.join(FOLDER, "licences/qt", name)), written)

    def test_licences_are_the_files_they_come_from(self):
        for name, origin in [("LICENSE.txt", os.path.join(SOURCE, "LICENSE")),
                             ("licences/mingw-w64/gcc-runtime.txt",
                              f"/usr/share/doc/{GCC_RUNTIME}/copyright"),
                             ("licences/mingw-w64/mingw-w64-runtime.txt",
                              f"/usr/share/doc/{MINGW_RUNTIME}/copyright")]:
            with self.subTest(name=name, origin=origin):
                self.assertEqual(read(os.path.join(FOLDER, name)), read(origin))

    def test_the_source_offered_lies_beside_the_downloads_named_by_notice_txt(self):
        for name in (self.archive, self.dsc):
            with self.subTest(name=name):
                self.assertTrue(named(self.notice, name), "licences/NOTICE.txt does not name it")
                self.assertTrue(os.path.isfile(os.path.join(self.downloads, name)),
                                "it is not beside the downloads")

    def test_every_file_the_dsc_lists_lies_beside_the_downloads_with_its_checksum(self):
        dsc = os.path.join(self.downloads, self.dsc)
        self.assertTrue(os.path.isfile(dsc), f"{self.dsc} is not beside the downloads")
        listed = re.search(r"^Checksums-Sha256:\n((?: .*\n)+)",
                           Path(dsc).read_text(encoding="utf-8"), re.M)
        self.assertIsNotNone(listed, f"{self.dsc} lists no files")
        for line in listed.group(1).splitlines():
            checksum, _, name = line.split()
            with self.subTest(name=name):
                self.assertTrue(named(self.notice, name), "licences/NOTICE.txt does not name it")
                path = os.path.join(self.downloads, name)
                self.assertTrue(os.path.isfile(path), "it is not beside the downloads")
                self.assertEqual(hashlib.sha256(Path(path).read_bytes()).hexdigest(), checksum)

    def test_the_programs_archive_holds_this_source_tree_and_nothing_of_builds(self):
        path = os.path.join(self.downloads, self.archive)
        self.assertTrue(os.path.isfile(path), f"{self.archive} is not beside the downloads")
        top = f"merabor-{self.version}"
        with tarfile.open(path) as packed:
            members = {member.name: member for member in packed.getmembers()}
            for name, member in members.items():
                with self.subTest(name=name):
                    self.assertTrue(name == top or name.startswith(top + "/"),
                                    f"outside {top}/")
                    parts = name.split("/")[1:]
                    self.assertFalse(parts and (parts[0] in ("dist", ".git") or
                                                parts[0].startswith("build") or
                                                "CMakeCache.txt" in parts or ".cache" in parts),
                                     "of a build, a download, a cache or git")
                    if parts == ["source-date-epoch"] and not os.path.exists(
                            os.path.join(SOURCE, *parts)):
                        self.assertEqual(packed.extractfile(member).read().decode(),
                                         f"{tree_time(SOURCE)}\n",
                                         "not the time of this source tree")
                    elif member.isreg() and len(parts) > 0:
                        in_tree = os.path.join(SOURCE, *parts)
                        self.assertTrue(os.path.isfile(in_tree), "not in this source tree")
                        self.assertEqual(Path(in_tree).read_bytes(),
                                         packed.extractfile(member).read(),
                                         "not the file of this source tree")
        try:
            tracked = subprocess.run(["git", "-C", SOURCE, "ls-files", "-z"], check=True,
                                     capture_output=True).stdout.decode().split("\0")
        except (OSError, subprocess.CalledProcessError):
            tracked = []  # a tree without git: the files compared above are all there is
        for name in tracked:
            if name and os.path.lexists(os.path.join(SOURCE, name)):
                with self.subTest(tracked=name):
                    self.assertIn(f"{top}/{name}", members)


if __name__ == "__main__":
    FOLDER, QT_NOTICES, GCC_RUNTIME, MINGW_RUNTIME = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1])
