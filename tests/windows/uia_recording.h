// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests' own UI Automation core (uia_recording_core.cpp) lets a test read back, found
// in the loaded core with GetProcAddress by these names.
#include <windows.h>

struct IRawElementProviderSimple;

// The object a client asks a window for with WM_GETOBJECT to get its UI Automation root.
// (MinGW-w64's declaration of the core's calls does not compile as C++.)
inline constexpr LPARAM kUiaRootObjectId = -25;

extern "C" {

// One thing the program raised: the element it is about (its automation id), what it is
// ("property N", "event N" or "notification KIND PROCESSING ACTIVITY") and its value or text.
using RecordVisitor = void(__cdecl*)(const wchar_t* element, const wchar_t* what,
                                     const wchar_t* value, void* context);

// The root provider the program handed over for `window`, with a reference for the caller;
// null while it has handed over none.
using RecordedRootFunction = IRawElementProviderSimple*(__cdecl*)(HWND window);
// Calls `visit` with every record, oldest first.
using VisitRecordsFunction = void(__cdecl*)(RecordVisitor visit, void* context);
// Forgets every record so far.
using ForgetRecordsFunction = void(__cdecl*)();
}
