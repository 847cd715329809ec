#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's source tree as a .tar.gz that is the same to the byte wherever and
whenever it is written from the same files: entries in the order of their names, under one
folder, with one time, no owner, and modes 644 or 755 as the file is executable or not; gzip
with no name and no time. That time is written in the archive too, in the file
source-date-epoch at the top of its tree: a tree unpacked from it is stamped with it when built
again (cmake/SourceDateEpoch.cmake), whatever git repository it is unpacked in.

    write-source-archive.py SOURCE_FOLDER ARCHIVE_FOLDER_NAME EPOCH OUTPUT [LEFT_OUT_FOLDER...]

The files are those the program is built from: in a git checkout, the tracked files and the new
ones not ignored, as they are in the working tree, so that the archive matches what was built
even before a change is committed (and it says so, naming the commit they differ from);
without git (a tree unpacked from such an archive), every file, its source-date-epoch written
anew with the time given. Build folders (those holding a
CMakeCache.txt), the folders named after OUTPUT, and .git are always left out.
"""
import gzip
import io
import os
import subprocess
import sys
import tarfile

EPOCH_FILE = "source-date-epoch"


def git(source, *arguments):
    return subprocess.run(["git", "-C", source, *arguments], check=True,
                          capture_output=True).stdout


def in_git_checkout(source):
    try:
        top = git(source, "rev-parse", "--show-toplevel").decode().strip()
    except (OSError, subprocess.CalledProcessError):
        return False
    return os.path.realpath(top) == os.path.realpath(source)


def candidates(source):
    """The files of the tree, relative to it, before build folders are left out."""
    if in_git_checkout(source):
        listed = git(source, "ls-files", "-z", "--cached", "--others", "--exclude-standard")
        changes = git(source, "status", "--porcelain", "--untracked-files=normal")
        if changes.strip():
            commit = git(source, "rev-parse", "--short", "HEAD").decode().strip()
            print(f"The working tree differs from commit {commit}: the source archive holds "
                  f"its files as they are, not as committed ({len(changes.splitlines())} "
                  "changed or new)", file=sys.stderr)
        # A file deleted but not yet committed is gone from the tree built.
        return [name for name in dict.fromkeys(listed.decode().split("\0"))
                if name and os.path.lexists(os.path.join(source, name))]
    found = []
    for folder, folders, files in os.walk(source):
        folders[:] = [name for name in folders if name != ".git"]
        found += [os.path.relpath(os.path.join(folder, name), source)
                  for name in files + [name for name in folders
                                       if os.path.islink(os.path.join(folder, name))]]
    return found


def left_out(source, name, left_out_folders):
    """Whether the file lies in a build folder or a folder left out."""
    parts = name.split(os.sep)
    if ".git" in parts:
        return True
    for depth in range(1, len(parts)):
        folder = os.path.join(source, *parts[:depth])
        if os.path.isfile(os.path.join(folder, "CMakeCache.txt")) or \
                os.path.realpath(folder) in left_out_folders:
            return True
    return False


def entry(name, path, epoch):
    info = tarfile.TarInfo(name)
    info.mtime = epoch
    info.uid = info.gid = 0
    info.uname = info.gname = ""
    if os.path.islink(path):
        info.type = tarfile.SYMTYPE
        info.linkname = os.readlink(path)
        info.mode = 0o777
    elif os.path.isdir(path):
        info.type = tarfile.DIRTYPE
        info.mode = 0o755
    else:
        info.size = os.path.getsize(path)
        info.mode = 0o755 if os.stat(path).st_mode & 0o111 else 0o644
    return info


def main():
    source, folder_name, epoch, output = sys.argv[1:5]
    source = os.path.abspath(source)
    left_out_folders = {os.path.realpath(folder) for folder in sys.argv[5:]}
    left_out_folders.add(os.path.realpath(os.path.dirname(os.path.abspath(output))))
    names = sorted(name for name in candidates(source)
                   if name != EPOCH_FILE and not left_out(source, name, left_out_folders))
    if "CMakeLists.txt" not in names:
        sys.exit(f"{source} holds no program source")
    folders = {os.path.dirname(name) for name in names}
    for name in list(folders):
        while name:
            name = os.path.dirname(name)
            folders.add(name)
    folders.discard("")

    temporary = output + ".part"
    with open(temporary, "wb") as raw, \
            gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0,
                          compresslevel=9) as packed, \
            tarfile.open(fileobj=packed, mode="w", format=tarfile.PAX_FORMAT) as archive:
        archive.addfile(entry(folder_name, source, int(epoch)))
        for name in sorted(names + list(folders) + [EPOCH_FILE]):
            path = os.path.join(source, name)
            if name == EPOCH_FILE:
                stamp = f"{int(epoch)}\n".encode()
                info = tarfile.TarInfo(f"{folder_name}/{name}")
                info.mtime, info.mode, info.size = int(epoch), 0o644, len(stamp)
                info.uname = info.gname = ""
                archive.addfile(info, io.BytesIO(stamp))
                continue
            info = entry(f"{folder_name}/{name}", path, int(epoch))
            if info.isreg():
                with open(path, "rb") as data:
                    archive.addfile(info, data)
            else:
                archive.addfile(info)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
