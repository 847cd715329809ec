# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every Windows program of the build is linked with, the program and its tests alike: Qt
# and the MinGW runtime statically (-static, for the whole build), and some system DLLs loaded
# only when first called.
#
# Qt imports them for what this window does not do at start, or never does: Direct3D 11 and
# DXGI for rendering through its RHI, whose loading brings in Wine's whole Direct3D and OpenGL
# layer; the common dialogs (with the printing DLLs beneath them), network shares, access
# checks of files, user profiles, terminal sessions and multimedia timers. Each loaded DLL costs
# start-up time and memory; delay-loaded, a DLL costs nothing until Qt calls it, and then works
# as before.
#
# GNU ld drops the stub through which the first call of a delay-loaded function loads it, when
# that function is called only through its import pointer, as Qt calls every Windows function:
# the call would then jump to address 0. Every function of these DLLs is therefore named as
# needed by the program (EXTERN, in a linker script given to the link), which keeps its stub.
set(MERABOR_DELAY_LOADED_DLLS d3d11 dxgi comdlg32 netapi32 authz userenv wtsapi32 winmm)

find_program(MERABOR_DLLTOOL ${MERABOR_WINDOWS_TRIPLE}-dlltool REQUIRED)
find_program(MERABOR_NM ${MERABOR_WINDOWS_TRIPLE}-nm REQUIRED)
set(MERABOR_DELAY_LOAD_DIR ${PROJECT_BINARY_DIR}/delay-load)
file(MAKE_DIRECTORY ${MERABOR_DELAY_LOAD_DIR})
set(stubs)
# A delay-load import library of the same name as the system's import library, with the same
# functions: found first, it takes its place.
foreach(name ${MERABOR_DELAY_LOADED_DLLS})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${name}.a
                    OUTPUT_VARIABLE import_library OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${MERABOR_NM} ${import_library}
                    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    # Each function appears as its import pointer, "__imp__Name@ArgumentBytes" on 32-bit Windows.
    string(REGEX MATCHALL " I __imp__[A-Za-z0-9_]+(@[0-9]+)?" pointers "${symbols}")
    list(TRANSFORM pointers REPLACE "^ I __imp__" "")
    list(REMOVE_DUPLICATES pointers)
    if(NOT pointers)
        message(FATAL_ERROR "No functions found in ${import_library}")
    endif()
    list(JOIN pointers "\n" exports)
    # Their C names, as 32-bit Windows decorates them, quoted for the linker script.
    list(TRANSFORM pointers REPLACE "^([^@]+)" "\"_\\1")
    list(TRANSFORM pointers APPEND "\"")
    list(APPEND stubs ${pointers})
    file(WRITE ${MERABOR_DELAY_LOAD_DIR}/${name}.def "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(
        COMMAND ${MERABOR_DLLTOOL} --kill-at --input-def ${name}.def --output-delaylib lib${name}.a
        WORKING_DIRECTORY ${MERABOR_DELAY_LOAD_DIR} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(JOIN stubs "\n    " stubs)
set(MERABOR_DELAY_LOAD_STUBS ${MERABOR_DELAY_LOAD_DIR}/keep-delay-load-stubs.ld)
file(WRITE ${MERABOR_DELAY_LOAD_STUBS} "EXTERN(\n    ${stubs}\n)\n")

function(merabor_windows_program target)
    # Searched before the system's import libraries of the same names, and named by a path
    # relative to where the link runs (the build folder with Ninja, the target's folder with
    # Makefiles): ld lays out the imports of libraries in the order of their paths, so an absolute
    # path would make the program's bytes depend on the folder it was built in.
    if(CMAKE_GENERATOR MATCHES "Ninja")
        file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${MERABOR_DELAY_LOAD_DIR})
    else()
        file(RELATIVE_PATH folder ${CMAKE_CURRENT_BINARY_DIR} ${MERABOR_DELAY_LOAD_DIR})
    endif()
    target_link_options(${target} BEFORE PRIVATE -L${folder})
    target_link_options(${target} PRIVATE ${MERABOR_DELAY_LOAD_STUBS})
endfunction()
