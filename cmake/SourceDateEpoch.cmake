# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The time a build's packages are stamped with, the same in every build of a commit: the
# SOURCE_DATE_EPOCH given, else the time of the last commit, else (a source tree without its
# history) the time of the top CMakeLists.txt.
#   merabor_source_date_epoch(SOURCE_DIRECTORY RESULT)
function(merabor_source_date_epoch source result)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    else()
        execute_process(COMMAND git -C ${source} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed ERROR_QUIET)
        if(failed OR NOT epoch MATCHES "^[0-9]+$")
            file(TIMESTAMP ${source}/CMakeLists.txt epoch "%s" UTC)
        endif()
    endif()
    set(${result} ${epoch} PARENT_SCOPE)
endfunction()
