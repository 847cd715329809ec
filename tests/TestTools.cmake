# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Some tests need a program beyond what building needs (a virtual display, a validator, a
# screen reader). Such a test is registered only where its programs are found, so that a
# machine with just the build dependencies runs the rest; the configure step says which are
# left out and why. MERABOR_ALL_TESTS (the full run) makes a missing program an error instead.

# Sets `found` to whether each program of ARGN, given as VARIABLE=program and looked for with
# find_program(VARIABLE ...) before, was found. `tests` names what is left out without them.
function(merabor_test_tools_found found tests)
    set(missing)
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 variable)
        list(GET pair 1 program)
        if(NOT ${variable})
            list(APPEND missing ${program})
        endif()
    endforeach()
    if(NOT missing)
        set(${found} TRUE PARENT_SCOPE)
        return()
    endif()
    list(JOIN missing ", " missing)
    if(MERABOR_ALL_TESTS)
        message(FATAL_ERROR "MERABOR_ALL_TESTS is on, but the tests ${tests} need ${missing}, "
            "which cannot be found (scripts/install-deps test installs them)")
    endif()
    message(STATUS "Tests off: ${tests} (${missing} not found)")
    set(${found} FALSE PARENT_SCOPE)
endfunction()
