# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for Windows with Debian's MinGW-w64 (the POSIX thread model, which std::thread
# and Qt need). MERABOR_WINDOWS_TRIPLE picks the target: i686-w64-mingw32 (32-bit) by default.
set(MERABOR_WINDOWS_TRIPLE "i686-w64-mingw32" CACHE STRING "MinGW-w64 target triple")
# try_compile() reads this file again in a project of its own: carry the choice there.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MERABOR_WINDOWS_TRIPLE)

set(CMAKE_SYSTEM_NAME Windows)
if(MERABOR_WINDOWS_TRIPLE MATCHES "^x86_64")
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86)
    # Double arithmetic in double precision, as on every other target: with the x87 unit a
    # product is rounded twice, to 80 bits and then to 64, and a few results differ in the last
    # digit. Every processor that runs a supported Windows has SSE2.
    set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
    set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
endif()

set(CMAKE_C_COMPILER ${MERABOR_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MERABOR_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MERABOR_WINDOWS_TRIPLE}-windres)

# The MinGW-w64 system root, and any prefix given (Qt and GoogleTest for Windows, say).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MERABOR_WINDOWS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
