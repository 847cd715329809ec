#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's source archive (cmake/write-source-archive.py), made from a small git checkout:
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

EPOCH = 1700000000
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def run(*command, cwd=None):
    return subprocess.run(command, cwd=cwd, check=True, capture_output=True, text=True)


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)
    os.chmod(path, mode)


def archive(writer, tree, output, *left_out):
    made = run(sys.executable, writer, tree, "prog-1.0", str(EPOCH), output, *left_out)
    return made.stderr


def members(path):
    with tarfile.open(path) as packed:
        return {member.name: member for member in packed.getmembers()}


def content(path, name):
    with tarfile.open(path) as packed:
        return packed.extractfile(name).read().decode()


def tree_time(module, tree, given=None):
    """The time cmake/SourceDateEpoch.cmake gives the tree."""
    script = os.path.join(os.path.dirname(tree), "print-time.cmake")
    write(script, f"include({module})\nmerabor_source_date_epoch(${{TREE}} epoch)\n"
                  "message(STATUS ${epoch})\n")
    env = {name: value for name, value in os.environ.items() if name != "SOURCE_DATE_EPOCH"}
    if given is not None:
        env["SOURCE_DATE_EPOCH"] = str(given)
    printed = subprocess.run(["cmake", f"-DTREE={tree}", "-P", script], env=env, check=True,
                             capture_output=True, text=True).stdout
    return int(printed.split()[-1])


def check_tree_times(module, tree, unpacked, work, env):
    """Where each kind of tree takes its time from."""
    enclosing = os.path.join(work, "enclosing")
    inside = os.path.join(enclosing, "vendor", "prog-1.0")
    shutil.copytree(unpacked, inside, symlinks=True)
    later = {**env, "GIT_AUTHOR_DATE": f"@{EPOCH + 5000}", "GIT_COMMITTER_DATE": f"@{EPOCH + 5000}"}
    for command in (["git", "init", "-q"], ["git", "add", "-A"],
                    ["git", "commit", "-q", "-m", "vendored"]):
        subprocess.run(command, cwd=enclosing, env=later, check=True)
    copied = os.path.join(work, "copied", "prog-1.0")
    shutil.copytree(unpacked, copied, symlinks=True)
    os.remove(os.path.join(copied, "source-date-epoch"))
    os.utime(os.path.join(copied, "CMakeLists.txt"), (EPOCH + 77, EPOCH + 77))
    cases = [("the checkout", tree, None, EPOCH),
             ("the unpacked archive", unpacked, None, EPOCH),
             ("the archive unpacked inside another checkout", inside, None, EPOCH),
             ("a copied tree, with neither git nor the archive's file", copied, None, EPOCH + 77),
             ("the checkout, SOURCE_DATE_EPOCH given", tree, 1234, 1234),
             ("the unpacked archive, SOURCE_DATE_EPOCH given", unpacked, 1234, 1234)]
    for name, folder, given, expected in cases:
        got = tree_time(module, folder, given)
        check(got == expected, f"{name} takes the time {got}, not {expected}")


def main():
    writer, epoch_module = sys.argv[1:3]
    work = tempfile.mkdtemp()
    try:
        tree = os.path.join(work, "checkout")
        write(f"{tree}/CMakeLists.txt", "project(prog)\n")
        write(f"{tree}/run.sh", "echo run\n", 0o775)
        write(f"{tree}/sub/data.txt", "data\n", 0o664)
        write(f"{tree}/.gitignore", "/build*/\nnotes.txt\n")
        os.symlink("sub/data.txt", f"{tree}/link")
        env = {**os.environ, "GIT_AUTHOR_DATE": f"@{EPOCH}", "GIT_COMMITTER_DATE": f"@{EPOCH}",
               "GIT_AUTHOR_NAME": "a", "GIT_AUTHOR_EMAIL": "a@a.invalid",
               "GIT_COMMITTER_NAME": "a", "GIT_COMMITTER_EMAIL": "a@a.invalid"}
        for command in (["git", "init", "-q"], ["git", "add", "-A"],
                        ["git", "commit", "-q", "-m", "first"]):
            subprocess.run(command, cwd=tree, env=env, check=True)
        out = os.path.join(work, "out")
        os.makedirs(out)

        first = f"{out}/first.tar.gz"
        said = archive(writer, tree, first)
        check(said == "", f"a clean tree was reported as changed: {said!r}")
        got = members(first)
        expected = {"prog-1.0": 0o755, "prog-1.0/.gitignore": 0o644,
                    "prog-1.0/CMakeLists.txt": 0o644, "prog-1.0/link": 0o777,
                    "prog-1.0/run.sh": 0o755, "prog-1.0/source-date-epoch": 0o644,
                    "prog-1.0/sub": 0o755, "prog-1.0/sub/data.txt": 0o644}
        check(sorted(got) == sorted(expected), f"the archive holds {sorted(got)}")
        check(list(got) == sorted(got), f"entries are not in the order of their names: {list(got)}")
        for name, member in got.items():
            check((member.mtime, member.uid, member.gid, member.uname, member.gname)
                  == (EPOCH, 0, 0, "", ""),
                  f"{name} carries its own time or an owner")
            check(member.mode == expected.get(name), f"{name} has mode {oct(member.mode)}")
        check(got["prog-1.0/link"].issym() and got["prog-1.0/link"].linkname == "sub/data.txt",
              "the link is not kept as a link")
        check(content(first, "prog-1.0/source-date-epoch") == f"{EPOCH}\n",
              "the archive does not carry its time in source-date-epoch")
        header = open(first, "rb").read(10)
        check(header[3] == 0 and header[4:8] == b"\0\0\0\0",
              "the gzip header carries a name or a time")

        # Another folder, another umask, a second later; then the tree unpacked without git.
        time.sleep(1)
        clone = os.path.join(work, "elsewhere", "in", "a", "deeper", "clone")
        old_umask = os.umask(0o077)
        try:
            run("git", "clone", "-q", tree, clone)
        finally:
            os.umask(old_umask)
        archive(writer, clone, f"{out}/clone.tar.gz")
        unpacked = os.path.join(work, "unpacked")
        with tarfile.open(first) as packed:
            packed.extractall(unpacked)
        archive(writer, f"{unpacked}/prog-1.0", f"{out}/unpacked.tar.gz")
        for other in ("clone", "unpacked"):
            check(open(first, "rb").read() == open(f"{out}/{other}.tar.gz", "rb").read(),
                  f"the archive made from the {other} tree differs")
        check_tree_times(epoch_module, tree, f"{unpacked}/prog-1.0", work, env)

        # Uncommitted changes, and what never belongs in the source.
        write(f"{tree}/CMakeLists.txt", "project(prog VERSION 2)\n")
        write(f"{tree}/new.cpp", "int main() {}\n")
        os.remove(f"{tree}/sub/data.txt")
        write(f"{tree}/notes.txt", "ignored\n")
        write(f"{tree}/build-here/CMakeCache.txt", "ignored build\n")
        write(f"{tree}/other-build/CMakeCache.txt", "build not ignored\n")
        write(f"{tree}/other-build/object.o", "object\n")
        write(f"{tree}/downloads/old-source.tar.gz", "an earlier download\n")
        changed = f"{tree}/downloads/changed.tar.gz"
        said = archive(writer, tree, changed)
        commit = run("git", "rev-parse", "--short", "HEAD", cwd=tree).stdout.strip()
        check(commit in said, f"changes were archived without a word naming the commit: {said!r}")
        got = members(changed)
        check(sorted(got) == ["prog-1.0", "prog-1.0/.gitignore", "prog-1.0/CMakeLists.txt",
                              "prog-1.0/link", "prog-1.0/new.cpp", "prog-1.0/run.sh",
                              "prog-1.0/source-date-epoch"],
              f"the changed tree's archive holds {sorted(got)}")
        check(content(changed, "prog-1.0/CMakeLists.txt") == "project(prog VERSION 2)\n",
              "a changed file is archived as committed, not as built")
        # Without git, build folders and the folder given are left out just the same.
        shutil.rmtree(f"{unpacked}/prog-1.0/sub")
        shutil.copytree(f"{tree}/other-build", f"{unpacked}/prog-1.0/other-build")
        shutil.copytree(f"{tree}/downloads", f"{unpacked}/prog-1.0/dist")
        archive(writer, f"{unpacked}/prog-1.0", f"{out}/unpacked-built.tar.gz",
                f"{unpacked}/prog-1.0/dist")
        check(sorted(members(f"{out}/unpacked-built.tar.gz")) ==
              ["prog-1.0", "prog-1.0/.gitignore", "prog-1.0/CMakeLists.txt", "prog-1.0/link",
               "prog-1.0/run.sh", "prog-1.0/source-date-epoch"],
              "a build folder or the folder left out is archived from a tree without git")
    finally:
        shutil.rmtree(work)

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("The source archive holds the files built, the same to the byte wherever it is made")


if __name__ == "__main__":
    main()
