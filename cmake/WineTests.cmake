# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's tests run under Wine through cmake/wine-run, which finds the DLLs of
# Qt and of the MinGW runtime where they are.
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run)
foreach(directory ${MERABOR_WINDOWS_DLL_DIRECTORIES})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --dll-directory ${directory})
endforeach()
