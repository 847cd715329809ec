// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_controls_windows.h"

#include "common_controls.h"

void InitialiseCommonControls() {
    static_cast<void>(InitialiseCommonControlsWith(SystemInitCommonControlsEx()));
}

InitCommonControlsExFunction SystemInitCommonControlsEx() {
    // The manifest's redirection to version 6 comes before any search; the search itself is
    // the system folder's alone. Loaded at run time, so that a system without the library or
    // the function still starts.
    HMODULE library = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) return nullptr;
    return reinterpret_cast<InitCommonControlsExFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
}

bool InitialiseCommonControlsWith(InitCommonControlsExFunction initialise) {
    if (initialise == nullptr) return false;
    // The record is two 32-bit fields: its own size (8) and the classes to register.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_USEREX_CLASSES;
    static_assert(sizeof controls == 8 && ICC_USEREX_CLASSES == 0x200);
    static_cast<void>(initialise(&controls));
    return true;
}
