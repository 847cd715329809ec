// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <commctrl.h>

// InitCommonControlsEx, as the common controls library exports it.
using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// The system's InitCommonControlsEx, or nothing where the system has none. Only the system's
// library can give it: the one the program's manifest asks for (version 6) or the one in the
// system folder, never a library of that name in the program's folder, the current folder or
// on PATH.
InitCommonControlsExFunction SystemInitCommonControlsEx();

// Registers the extended combo box classes through `initialise`, with the record {8, 0x200}.
// Returns whether there was a function to call; its own result is not used.
bool InitialiseCommonControlsWith(InitCommonControlsExFunction initialise);
