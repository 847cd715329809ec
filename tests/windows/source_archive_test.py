#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's source archive (packaging/windows/write-source-archive.py), made from a small git
checkout:
  - it holds the committed files under one folder, each with the commit's time, no owner, mode
    644 or 755, links as links, and a gzip header with no name and no time, and that time in
    its file source-date-epoch;
  - a tree unpacked from it takes its time from that file (cmake/SourceDateEpoch.cmake), even
    unpacked inside another git checkout, whose commit time is not the tree's; a checkout takes
    its commit's, and SOURCE_DATE_EPOCH, given, is taken before either;
  - the same bytes from a clone in another folder made under another umask, a second later,
    and from the archive's own tree unpacked where there is no git;
  - from a tree with uncommitted changes it holds the files as they are (a changed file, a new
    one, none deleted) and says so, naming the commit; never a file git ignores, a build folder
    (one holding CMakeCache.txt, ignored or not), the folder the archive is written to, or .git.

  source_archive_test.py WRITE_SOURCE_ARCHIVE SOURCE_DATE_EPOCH_CMAKE
"""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
from pathlib import Path

EPOCH = 1700000000
WRITER = EPOCH_MODULE = None  # given on the command line
GIT_ENV = {**os.environ, "GIT_AUTHOR_DATE": f"@{EPOCH}", "GIT_COMMITTER_DATE": f"@{EPOCH}",
           "GIT_AUTHOR_NAME": "a", "GIT_AUTHOR_EMAIL": "a@a.invalid",
           "GIT_COMMITTER_NAME": "a", "GIT_COMMITTER_EMAIL": "a@a.invalid"}
COMMITTED = ["prog-1.0", "prog-1.0/.gitignore", "prog-1.0/CMakeLists.txt", "prog-1.0/link",
             "prog-1.0/run.sh", "prog-1.0/source-date-epoch", "prog-1.0/sub",
             "prog-1.0/sub/data.txt"]


def run(*command, cwd=None):
    return subprocess.run(command, cwd=cwd, check=True, capture_output=True, text=True)


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)
    os.chmod(path, mode)


def archive(tree, output, *left_out):
    """Writes the archive of `tree`; returns what the writer said."""
    return run(sys.executable, WRITER, tree, "prog-1.0", str(EPOCH), output, *left_out).stderr


def members(path):
    with tarfile.open(path) as packed:
        return {member.name: member for member in packed.getmembers()}


def content(path, name):
    with tarfile.open(path) as packed:
        return packed.extractfile(name).read().decode()


def unpack(path, folder):
    with tarfile.open(path) as packed:
        packed.extractall(folder)
    return os.path.join(folder, "prog-1.0")


def commit_all(tree, env, message):
    for command in (["git", "init", "-q"], ["git", "add", "-A"],
                    ["git", "commit", "-q", "-m", message]):
        subprocess.run(command, cwd=tree, env=env, check=True)


def tree_time(tree, given=None):
    """The time cmake/SourceDateEpoch.cmake gives the tree."""
    script = os.path.join(os.path.dirname(tree), "print-time.cmake")
    write(script, f"include({EPOCH_MODULE})\nmerabor_source_date_epoch(${{TREE}} epoch)\n"
                  "message(STATUS ${epoch})\n")
    env = {name: value for name, value in os.environ.items() if name != "SOURCE_DATE_EPOCH"}
    if given is not None:
        env["SOURCE_DATE_EPOCH"] = str(given)
    printed = subprocess.run(["cmake", f"-DTREE={tree}", "-P", script], env=env, check=True,
                             capture_output=True, text=True).stdout
    return int(printed.split()[-1])


class SourceArchiveTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        cls.addClassCleanup(shutil.rmtree, cls.work)
        cls.tree = os.path.join(cls.work, "checkout")
        write(f"{cls.tree}/CMakeLists.txt", "project(prog)\n")
        write(f"{cls.tree}/run.sh", "echo run\n", 0o775)
        write(f"{cls.tree}/sub/data.txt", "data\n", 0o664)
        write(f"{cls.tree}/.gitignore", "/build*/\nnotes.txt\n")
        os.symlink("sub/data.txt", f"{cls.tree}/link")
        commit_all(cls.tree, GIT_ENV, "first")
        cls.out = os.path.join(cls.work, "out")
        os.makedirs(cls.out)
        cls.first = f"{cls.out}/first.tar.gz"
        cls.said = archive(cls.tree, cls.first)

    def folder(self, name):
        """A new folder of this test's own."""
        path = os.path.join(self.work, self.id().rsplit(".", 1)[-1], name)
        os.makedirs(path)
        return path

    def test_a_clean_tree_is_archived_without_a_word(self):
        self.assertEqual(self.said, "")

    def test_it_holds_the_committed_files_under_one_folder_in_the_order_of_their_names(self):
        self.assertEqual(list(members(self.first)), COMMITTED)

    def test_each_entry_has_the_commits_time_no_owner_and_its_mode(self):
        modes = {"prog-1.0": 0o755, "prog-1.0/.gitignore": 0o644,
                 "prog-1.0/CMakeLists.txt": 0o644, "prog-1.0/link": 0o777,
                 "prog-1.0/run.sh": 0o755, "prog-1.0/source-date-epoch": 0o644,
                 "prog-1.0/sub": 0o755, "prog-1.0/sub/data.txt": 0o644}
        for name, member in members(self.first).items():
            with self.subTest(name=name):
                self.assertEqual((member.mtime, member.uid, member.gid, member.uname,
                                  member.gname), (EPOCH, 0, 0, "", ""))
                self.assertEqual(oct(member.mode), oct(modes.get(name, -1)))

    def test_a_link_is_kept_as_a_link(self):
        link = members(self.first)["prog-1.0/link"]
        self.assertTrue(link.issym())
        self.assertEqual(link.linkname, "sub/data.txt")

    def test_it_carries_its_time_in_source_date_epoch(self):
        self.assertEqual(content(self.first, "prog-1.0/source-date-epoch"), f"{EPOCH}\n")

    def test_its_gzip_header_carries_no_name_and_no_time(self):
        header = Path(self.first).read_bytes()[:10]
        self.assertEqual((header[3], header[4:8]), (0, b"\0\0\0\0"))

    def test_the_same_bytes_from_another_clone_and_from_the_unpacked_tree(self):
        # Another folder, another umask, a second later; then the tree unpacked without git.
        time.sleep(1)
        clone = os.path.join(self.folder("elsewhere"), "in", "a", "deeper", "clone")
        old_umask = os.umask(0o077)
        try:
            run("git", "clone", "-q", self.tree, clone)
        finally:
            os.umask(old_umask)
        unpacked = unpack(self.first, self.folder("unpacked"))
        for name, tree in (("clone", clone), ("unpacked", unpacked)):
            with self.subTest(tree=name):
                again = os.path.join(self.folder(name + "-out"), "again.tar.gz")
                archive(tree, again)
                self.assertEqual(Path(again).read_bytes(), Path(self.first).read_bytes())

    def test_each_kind_of_tree_takes_its_time_from_where_it_should(self):
        unpacked = unpack(self.first, self.folder("unpacked"))
        enclosing = self.folder("enclosing")
        inside = os.path.join(enclosing, "vendor", "prog-1.0")
        shutil.copytree(unpacked, inside, symlinks=True)
        later = {**GIT_ENV, "GIT_AUTHOR_DATE": f"@{EPOCH + 5000}",
                 "GIT_COMMITTER_DATE": f"@{EPOCH + 5000}"}
        commit_all(enclosing, later, "vendored")
        copied = os.path.join(self.folder("copied"), "prog-1.0")
        shutil.copytree(unpacked, copied, symlinks=True)
        os.remove(os.path.join(copied, "source-date-epoch"))
        os.utime(os.path.join(copied, "CMakeLists.txt"), (EPOCH + 77, EPOCH + 77))
        cases = [("the checkout", self.tree, None, EPOCH),
                 ("the unpacked archive", unpacked, None, EPOCH),
                 ("the archive unpacked inside another checkout", inside, None, EPOCH),
                 ("a copied tree, with neither git nor the archive's file", copied, None,
                  EPOCH + 77),
                 ("the checkout, SOURCE_DATE_EPOCH given", self.tree, 1234, 1234),
                 ("the unpacked archive, SOURCE_DATE_EPOCH given", unpacked, 1234, 1234)]
        for name, folder, given, expected in cases:
            with self.subTest(name):
                self.assertEqual(tree_time(folder, given), expected)

    def test_uncommitted_changes_are_archived_as_they_are_and_said(self):
        tree = os.path.join(self.folder("changed"), "checkout")
        run("git", "clone", "-q", self.tree, tree)
        write(f"{tree}/CMakeLists.txt", "project(prog VERSION 2)\n")
        write(f"{tree}/new.cpp", "int main() {}\n")
        os.remove(f"{tree}/sub/data.txt")
        # What never belongs in the source.
        write(f"{tree}/notes.txt", "ignored\n")
        write(f"{tree}/build-here/CMakeCache.txt", "ignored build\n")
        write(f"{tree}/other-build/CMakeCache.txt", "build not ignored\n")
        write(f"{tree}/other-build/object.o", "object\n")
        write(f"{tree}/downloads/old-source.tar.gz", "an earlier download\n")
        changed = f"{tree}/downloads/changed.tar.gz"
        said = archive(tree, changed)
        commit = run("git", "rev-parse", "--short", "HEAD", cwd=tree).stdout.strip()
        self.assertIn(commit, said, "changes were archived without a word naming the commit")
        self.assertEqual(sorted(members(changed)),
                         ["prog-1.0", "prog-1.0/.gitignore", "prog-1.0/CMakeLists.txt",
                          "prog-1.0/link", "prog-1.0/new.cpp", "prog-1.0/run.sh",
                          "prog-1.0/source-date-epoch"])
        self.assertEqual(content(changed, "prog-1.0/CMakeLists.txt"), "project(prog VERSION 2)\n",
                         "a changed file is archived as committed, not as built")

    def test_a_tree_without_git_leaves_out_build_folders_and_the_folder_given(self):
        unpacked = unpack(self.first, self.folder("unpacked"))
        shutil.rmtree(f"{unpacked}/sub")
        write(f"{unpacked}/other-build/CMakeCache.txt", "build not ignored\n")
        write(f"{unpacked}/other-build/object.o", "object\n")
        write(f"{unpacked}/dist/old-source.tar.gz", "an earlier download\n")
        built = os.path.join(self.folder("out"), "unpacked-built.tar.gz")
        archive(unpacked, built, f"{unpacked}/dist")
        self.assertEqual(sorted(members(built)),
                         ["prog-1.0", "prog-1.0/.gitignore", "prog-1.0/CMakeLists.txt",
                          "prog-1.0/link", "prog-1.0/run.sh", "prog-1.0/source-date-epoch"])


if __name__ == "__main__":
    WRITER, EPOCH_MODULE = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
