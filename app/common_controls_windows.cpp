#include "common_controls_windows.h"

#include <windows.h>

#include <commctrl.h>

#include "common_controls.h"

void InitialiseCommonControls() {
    static_cast<void>(InitialiseCommonControlsFrom(L"comctl32.dll"));
}

bool InitialiseCommonControlsFrom(const wchar_t* library) {
    // The record is two 32-bit fields: its own size (8) and the classes to register.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_USEREX_CLASSES;
    static_assert(sizeof controls == 8 && ICC_USEREX_CLASSES == 0x200);
    HMODULE module = LoadLibraryW(library);
    if (module == nullptr) return false;
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    auto init = reinterpret_cast<InitFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, "InitCommonControlsEx")));
    if (init == nullptr) return false;
    static_cast<void>(init(&controls));
    return true;
}
