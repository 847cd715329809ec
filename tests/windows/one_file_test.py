#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows folder is one program and its licence texts: no DLL beside merabor.exe, which
imports at start only DLLs that every Windows has, and not those that Qt needs for no part of
the window (Direct3D, DXGI, OpenGL and others): those it loads when first called, if ever
(start_and_exit_test.sh sees which are loaded).

  one_file_test.py PACKAGE_FOLDER OBJDUMP
"""
import os
import re
import subprocess
import sys

# DLLs of Windows itself (and the API sets it resolves), which the program may import.
SYSTEM = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll", "ws2_32.dll",
}
# Loaded at start they would bring in Direct3D and OpenGL, dialogs and printing.
NOT_AT_START = {"d3d9.dll", "d3d11.dll", "dxgi.dll", "opengl32.dll", "comdlg32.dll",
                "netapi32.dll", "authz.dll", "userenv.dll", "wtsapi32.dll", "winmm.dll"}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}")


def imports(objdump, program):
    """The DLLs the program's import table names: those Windows loads with it."""
    dump = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                          text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}


def main():
    folder, objdump = sys.argv[1], sys.argv[2]
    files = sorted(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                   for root, _, names in os.walk(folder) for name in names)
    programs = [name for name in files if not name.endswith(".txt")]
    check(programs == ["merabor.exe"],
          f"the folder holds more than merabor.exe and licence texts: {programs}")

    at_start = imports(objdump, os.path.join(folder, "merabor.exe"))
    check("user32.dll" in at_start and "kernel32.dll" in at_start,
          f"the import table was not read: {sorted(at_start)}")
    for dll in sorted(at_start):
        is_system = dll in SYSTEM | NOT_AT_START or dll.startswith("api-ms-win-")
        check(is_system, f"merabor.exe imports {dll}, which Windows does not have")
        check(dll not in NOT_AT_START, f"merabor.exe loads {dll} at start")

    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(f"one program, which imports at start: {', '.join(sorted(at_start))}")


if __name__ == "__main__":
    main()
