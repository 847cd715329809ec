#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""merabor.exe is built again from the source shipped beside the downloads alone, by the
commands licences/NOTICE.txt gives: in an empty folder holding only the files NOTICE.txt names,
copied from the downloads' folder, its commands run as written, and what they write, stripped as
the package strips it, is the shipped merabor.exe to the byte.

Qt is not built again: the commands must find, for the Qt source they unpack, the Qt already
built from the same files (scripts/build-windows-libraries names its folder by what the source
holds), or the test stops before it would build one. That they build from the unpacked source
is shown by changing it afterwards: the Qt to use is then another, not built yet.

  rebuild_from_shipped_source_test.py DOWNLOADS_FOLDER PACKAGE_FOLDER STRIP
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


def indented(lines):
    return [line.strip() for line in lines if line.startswith("    ")]


def main():
    downloads, package, strip = sys.argv[1:4]
    notice = open(os.path.join(package, "licences", "NOTICE.txt"), encoding="utf-8").read()
    files = indented(section(notice, "THE SOURCE, BESIDE THIS DOWNLOAD"))
    rebuild = section(notice, "LINKING THE PROGRAM AGAIN")
    commands = indented(rebuild)
    written = re.search(r"writes (\S+\.exe)", " ".join(rebuild))
    if not files or not commands or not written:
        sys.exit("licences/NOTICE.txt names no source files, no commands or no program built")

    work = tempfile.mkdtemp()
    try:
        for name in files:
            shutil.copy(os.path.join(downloads, name), work)
        # Stop before Qt would be built: the commands must reuse the one already built.
        configure = next(i for i, command in enumerate(commands) if "configure-windows" in command)
        libraries = re.sub(r"configure-windows .*", "build-windows-libraries", commands[configure])
        commands.insert(configure, f'[ -f "$({libraries} --folder-name)/.complete" ] || '
                                   '{ echo "the commands would build Qt anew"; exit 1; }')
        script = "set -euxo pipefail\n" + "\n".join(commands) + "\n"
        env = {name: value for name, value in os.environ.items() if name != "MERABOR_QT_SOURCE"}
        ran = subprocess.run(["bash", "-c", script], cwd=work, env=env,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if ran.returncode != 0:
            print(ran.stdout[-6000:])
            sys.exit(f"the commands of licences/NOTICE.txt failed (exit code {ran.returncode})")

        program = os.path.join(work, written.group(1))
        program_source = os.path.join(work, written.group(1).split("/")[0])
        if not os.path.isfile(program):
            sys.exit(f"the commands wrote no {written.group(1)}")
        # Stripped as the package strips it, stamped with the time of the source's files.
        stripped = os.path.join(work, "merabor.exe")
        shutil.copy(program, stripped)
        source_time = os.stat(os.path.join(program_source, "CMakeLists.txt")).st_mtime
        subprocess.run([strip, "--strip-unneeded", stripped], check=True,
                       env={**os.environ, "SOURCE_DATE_EPOCH": str(int(source_time))})
        shipped = open(os.path.join(package, "merabor.exe"), "rb").read()
        rebuilt = open(stripped, "rb").read()
        if rebuilt[:2] != b"MZ":
            sys.exit(f"{written.group(1)} is not a Windows program")
        if rebuilt != shipped:
            sys.exit(f"{written.group(1)}, stripped, is not the shipped merabor.exe "
                     f"({len(rebuilt)} and {len(shipped)} bytes)")

        # A change to the unpacked Qt source asks for a Qt of its own.
        qt_source = os.path.join(work, re.search(r"dpkg-source -x \S+ (\S+)",
                                                 "\n".join(commands)).group(1))
        def qt_folder():
            return subprocess.run([f"{program_source}/scripts/build-windows-libraries",
                                   "--folder-name"], check=True,
                                  env={**env, "MERABOR_QT_SOURCE": qt_source},
                                  capture_output=True, text=True).stdout.strip()
        unchanged = qt_folder()
        with open(os.path.join(qt_source, "CMakeLists.txt"), "a") as changing:
            changing.write("# changed\n")
        changed = qt_folder()
        if changed == unchanged or os.path.exists(os.path.join(changed, ".complete")):
            sys.exit(f"a changed Qt source would not be built: it would use {changed}")
        print(f"merabor.exe was built again, the same to the byte, from {', '.join(files)} "
              "alone, by the commands of licences/NOTICE.txt")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
