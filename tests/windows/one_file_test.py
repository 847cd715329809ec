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
import unittest

# DLLs of Windows itself (and the API sets it resolves), which the program may import.
SYSTEM = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shcore.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll", "ws2_32.dll",
}
# Loaded at start they would bring in Direct3D and OpenGL, dialogs and printing.
NOT_AT_START = {"d3d9.dll", "d3d11.dll", "dxgi.dll", "opengl32.dll", "comdlg32.dll",
                "netapi32.dll", "authz.dll", "userenv.dll", "wtsapi32.dll", "winmm.dll"}
FOLDER = OBJDUMP = None  # given on the command line


def imports(objdump, program):
    """The DLLs the program's import table names: those Windows loads with it."""
    dump = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                          text=True).stdout
    return {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}


class OneFileTest(unittest.TestCase):
    def test_the_folder_holds_merabor_exe_and_licence_texts_alone(self):
        files = sorted(os.path.relpath(os.path.join(root, name), FOLDER).replace(os.sep, "/")
                       for root, _, names in os.walk(FOLDER) for name in names)
        self.assertEqual([name for name in files if not name.endswith(".txt")],
                         ["merabor.exe"])

    def test_imports_at_start_only_system_dlls_the_window_needs(self):
        at_start = imports(OBJDUMP, os.path.join(FOLDER, "merabor.exe"))
        self.assertLessEqual({"user32.dll", "kernel32.dll"}, at_start,
                             "the import table was not read")
        for dll in sorted(at_start):
            with self.subTest(dll=dll):
                self.assertTrue(dll in SYSTEM | NOT_AT_START or dll.startswith("api-ms-win-"),
                                "Windows does not have it")
                self.assertNotIn(dll, NOT_AT_START, "it is loaded at start")
        print(f"merabor.exe imports at start: {', '.join(sorted(at_start))}")


if __name__ == "__main__":
    FOLDER, OBJDUMP = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
