// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A library that exports InitCommonControlsEx under its plain name, as the system's common
// controls library does: the stand-in a planted comctl32.dll would be.
#include <windows.h>

extern "C" __declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const void*) { return TRUE; }
