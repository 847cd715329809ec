#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The downloads are built again from the source shipped beside them alone, as whoever got them
would build them: in an empty folder holding only the files licences/NOTICE.txt names, copied
from the downloads' folder, the commands NOTICE.txt gives run as written, in one shell, with
nothing added; the program they write is the shipped merabor.exe to the byte. Then
scripts/package-windows, which NOTICE.txt names as what lays out the downloads, run in the same
shell in the unpacked source, writes the same zip, setup program and source.

Qt is not built again, but found as any machine holding it would find it: the .dsc the commands
give is, to the byte, the one the Qt of the downloads was built from and keeps. The test makes
sure of that first (rather than start a build of 20 minutes), and afterwards that the commands
built with that Qt, as it was: its folder, not built again. A changed Qt source, given as a
folder, asks for a Qt of its own.

  rebuild_from_shipped_source_test.py DOWNLOADS_FOLDER PACKAGE_FOLDER QT_FOLDER
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DOWNLOADS = PACKAGE = QT_FOLDER = None  # given on the command line


def section(notice, heading):
    """The lines of a section of NOTICE.txt, up to the next heading."""
    lines = notice.split("\n")
    start = lines.index(heading) + 1
    end = next((i for i in range(start, len(lines))
                if lines[i] and lines[i] == lines[i].upper() and lines[i][0].isalpha()),
               len(lines))
    return lines[start:end]


def first_indented_block(lines):
    """The first run of indented lines: a list of files, or of commands."""
    block = []
    for line in lines:
        if line.startswith("    "):
            block.append(line.strip())
        elif block:
            break
    return block


def same(first, second):
    return Path(first).read_bytes() == Path(second).read_bytes()


class RebuildFromShippedSourceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        """Runs NOTICE.txt's commands once, for every test to look at what they wrote."""
        notice = Path(PACKAGE, "licences", "NOTICE.txt").read_text(encoding="utf-8")
        cls.files = first_indented_block(section(notice, "THE SOURCE, BESIDE THIS DOWNLOAD"))
        rebuild = section(notice, "LINKING THE PROGRAM AGAIN")
        commands = first_indented_block(rebuild)
        written = re.search(r"writes (\S+\.exe)", " ".join(rebuild))
        if not cls.files or not commands or not written:
            raise AssertionError("licences/NOTICE.txt names no source files, no commands or no "
                                 "program built")
        cls.written = written.group(1)
        cls.dsc = next((name for name in cls.files if name.endswith(".dsc")), None)
        kept = os.path.join(QT_FOLDER, "source", cls.dsc or "-")
        if not os.path.isfile(kept) or not same(kept, os.path.join(DOWNLOADS, cls.dsc)):
            raise AssertionError(f"the .dsc shipped, {cls.dsc}, is not the one {QT_FOLDER} was "
                                 "built from: the commands would build a Qt anew")
        cls.complete = os.path.join(QT_FOLDER, ".complete")
        cls.built_at = os.stat(cls.complete).st_mtime_ns

        cls.work = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.work)
        for name in cls.files:
            shutil.copy(os.path.join(DOWNLOADS, name), cls.work)
        cls.program_source = os.path.join(cls.work, cls.written.split("/")[0])
        # NOTICE.txt's commands as they are; then the downloads, as NOTICE.txt says.
        script = "set -euxo pipefail\n" + "\n".join(commands) + "\n" + \
            f"cd {cls.program_source!r}\nscripts/package-windows\n"
        cls.env = {name: value for name, value in os.environ.items()
                   if name != "MERABOR_QT_SOURCE"}
        ran = subprocess.run(["bash", "-c", script], cwd=cls.work, env=cls.env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if ran.returncode != 0:
            print(ran.stdout[-6000:])
            raise AssertionError(f"the commands of licences/NOTICE.txt failed (exit code "
                                 f"{ran.returncode})")

    def test_the_commands_write_the_shipped_merabor_exe(self):
        program = os.path.join(self.work, self.written)
        self.assertTrue(os.path.isfile(program), f"the commands wrote no {self.written}")
        self.assertTrue(same(program, os.path.join(PACKAGE, "merabor.exe")),
                        f"{self.written} is not the shipped merabor.exe")

    def test_the_commands_build_with_the_qt_of_the_downloads_as_it_was(self):
        # The build folder the program was written in, and the Qt it was configured with.
        build_folder = os.path.dirname(os.path.join(self.work, self.written))
        while build_folder != self.work and \
                not os.path.isfile(os.path.join(build_folder, "CMakeCache.txt")):
            build_folder = os.path.dirname(build_folder)
        configured = Path(build_folder, "CMakeCache.txt").read_text(encoding="utf-8",
                                                                    errors="replace")
        used = re.search(r"^Qt6_DIR:\w+=(.*)/lib/cmake/Qt6$", configured, re.M)
        self.assertIsNotNone(used, "the build found no Qt")
        self.assertEqual(os.path.realpath(used.group(1)), os.path.realpath(QT_FOLDER))
        self.assertTrue(os.path.exists(self.complete), f"{QT_FOLDER} is gone")
        self.assertEqual(os.stat(self.complete).st_mtime_ns, self.built_at,
                         f"the commands built {QT_FOLDER} anew")

    def test_package_windows_in_the_shipped_source_writes_the_same_downloads(self):
        """The zip, the setup program and the source, as scripts/package-windows names them."""
        name = os.path.basename(PACKAGE)
        version = re.fullmatch(r"merabor-(.+)-windows-[a-z0-9]+", name).group(1)
        for download in [f"{name}.zip", f"merabor-{version}-setup.exe"] + self.files:
            with self.subTest(download=download):
                shipped = os.path.join(DOWNLOADS, download)
                again = os.path.join(self.program_source, "dist", download)
                self.assertTrue(os.path.isfile(shipped), "it is not among the downloads")
                self.assertTrue(os.path.isfile(again), "scripts/package-windows did not write it")
                self.assertTrue(same(shipped, again), "it is not the same as the one shipped")

    def test_a_changed_qt_source_asks_for_a_qt_of_its_own(self):
        """A change to Qt's source, unpacked and given as a folder."""
        qt_source = os.path.join(self.work, "qt6-base")
        subprocess.run(["dpkg-source", "--no-check", "-x", os.path.join(self.work, self.dsc),
                        qt_source], check=True, capture_output=True)
        with open(os.path.join(qt_source, "CMakeLists.txt"), "a") as changing:
            changing.write("# changed\n")
        changed = subprocess.run([f"{self.program_source}/scripts/build-windows-libraries",
                                  "--folder-name"], check=True,
                                 env={**self.env, "MERABOR_QT_SOURCE": qt_source},
                                 capture_output=True, text=True).stdout.strip()
        self.assertNotEqual(os.path.realpath(changed), os.path.realpath(QT_FOLDER))
        self.assertFalse(os.path.exists(os.path.join(changed, ".complete")),
                         f"a changed Qt source would use {changed}, built already")


if __name__ == "__main__":
    DOWNLOADS, PACKAGE, QT_FOLDER = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
