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
    return open(first, "rb").read() == open(second, "rb").read()


def main():
    downloads, package, qt_folder = sys.argv[1:4]
    notice = open(os.path.join(package, "licences", "NOTICE.txt"), encoding="utf-8").read()
    files = first_indented_block(section(notice, "THE SOURCE, BESIDE THIS DOWNLOAD"))
    rebuild = section(notice, "LINKING THE PROGRAM AGAIN")
    commands = first_indented_block(rebuild)
    written = re.search(r"writes (\S+\.exe)", " ".join(rebuild))
    if not files or not commands or not written:
        sys.exit("licences/NOTICE.txt names no source files, no commands or no program built")
    dsc = next((name for name in files if name.endswith(".dsc")), None)
    kept = os.path.join(qt_folder, "source", dsc or "-")
    if not os.path.isfile(kept) or not same(kept, os.path.join(downloads, dsc)):
        sys.exit(f"the .dsc shipped, {dsc}, is not the one {qt_folder} was built from: the "
                 "commands would build a Qt anew")
    complete = os.path.join(qt_folder, ".complete")
    built_at = os.stat(complete).st_mtime_ns

    work = tempfile.mkdtemp()
    try:
        for name in files:
            shutil.copy(os.path.join(downloads, name), work)
        program_source = os.path.join(work, written.group(1).split("/")[0])
        # NOTICE.txt's commands as they are; then the downloads, as NOTICE.txt says.
        script = "set -euxo pipefail\n" + "\n".join(commands) + "\n" + \
            f"cd {program_source!r}\nscripts/package-windows\n"
        env = {name: value for name, value in os.environ.items() if name != "MERABOR_QT_SOURCE"}
        ran = subprocess.run(["bash", "-c", script], cwd=work, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if ran.returncode != 0:
            print(ran.stdout[-6000:])
            sys.exit(f"the commands of licences/NOTICE.txt failed (exit code {ran.returncode})")
        # The build folder the program was written in, and the Qt it was configured with.
        build_folder = os.path.dirname(os.path.join(work, written.group(1)))
        while build_folder != work and \
                not os.path.isfile(os.path.join(build_folder, "CMakeCache.txt")):
            build_folder = os.path.dirname(build_folder)
        configured = open(os.path.join(build_folder, "CMakeCache.txt"), encoding="utf-8",
                          errors="replace").read()
        used = re.search(r"^Qt6_DIR:\w+=(.*)/lib/cmake/Qt6$", configured, re.M)
        if not used or os.path.realpath(used.group(1)) != os.path.realpath(qt_folder):
            sys.exit(f"the commands built with another Qt than {qt_folder}: "
                     f"{used.group(1) if used else 'none'}")
        if not os.path.exists(complete) or os.stat(complete).st_mtime_ns != built_at:
            sys.exit(f"the commands built {qt_folder} anew")

        failures = []
        program = os.path.join(work, written.group(1))
        if not os.path.isfile(program) or not same(program, os.path.join(package, "merabor.exe")):
            failures.append(f"{written.group(1)} is not the shipped merabor.exe")
        # The zip, the setup program and the source, as scripts/package-windows names them.
        name = os.path.basename(package)
        version = re.fullmatch(r"merabor-(.+)-windows-[a-z0-9]+", name).group(1)
        for download in [f"{name}.zip", f"merabor-{version}-setup.exe"] + files:
            shipped = os.path.join(downloads, download)
            again = os.path.join(program_source, "dist", download)
            if not os.path.isfile(shipped):
                failures.append(f"{download} is not among the downloads")
            elif not os.path.isfile(again) or not same(shipped, again):
                failures.append(f"scripts/package-windows in the shipped source wrote no "
                                f"{download} the same as the one shipped")
        for failure in failures:
            print("FAIL:", failure)
        if failures:
            sys.exit(f"{len(failures)} downloads were not built again the same")

        # A change to Qt's source, unpacked and given as a folder, asks for a Qt of its own.
        qt_source = os.path.join(work, "qt6-base")
        subprocess.run(["dpkg-source", "--no-check", "-x", os.path.join(work, dsc), qt_source],
                       check=True, capture_output=True)
        def qt_folder_for(source):
            return subprocess.run([f"{program_source}/scripts/build-windows-libraries",
                                   "--folder-name"], check=True,
                                  env={**env, "MERABOR_QT_SOURCE": source},
                                  capture_output=True, text=True).stdout.strip()
        with open(os.path.join(qt_source, "CMakeLists.txt"), "a") as changing:
            changing.write("# changed\n")
        changed = qt_folder_for(qt_source)
        if os.path.realpath(changed) == os.path.realpath(qt_folder) or \
                os.path.exists(os.path.join(changed, ".complete")):
            sys.exit(f"a changed Qt source would not be built: it would use {changed}")
        print(f"merabor.exe and the downloads were built again, the same to the byte, from "
              f"{', '.join(files)} alone, by the commands of licences/NOTICE.txt")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
