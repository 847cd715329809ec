// SPDX-FileCopyrightText: 2026 Merabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Direct3D 9 as the program has it: none. Qt's windows platform asks Direct3D 9 for the graphics
// adapter before it makes a top-level window, only to place OpenGL windows on machines with two
// graphics adapters; the program has no OpenGL window. Told there is no Direct3D 9, Qt goes on,
// and the start-up loads neither Direct3D nor the OpenGL layer beneath it. This definition takes
// the place of the system's, which the program then does not import: it must be linked into
// the executable itself, not from a library, where the linker would not look for it.
#include <windows.h>

#include <d3d9.h>

extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT) { return nullptr; }
