#include <windows.h>

#include <commctrl.h>

#include "common_controls.h"

void InitialiseCommonControls() {
    // The record is two 32-bit fields: its own size (8) and the classes to register.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_USEREX_CLASSES;
    static_assert(sizeof controls == 8 && ICC_USEREX_CLASSES == 0x200);
    // Looked up at run time: a system without the function must still start.
    if (HMODULE library = LoadLibraryW(L"comctl32.dll")) {
        using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        if (auto init = reinterpret_cast<InitFunction>(
                reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")))) {
            static_cast<void>(init(&controls));
        }
    }
}
