# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The time a build's packages are stamped with, the same in every build of the same source: the
# SOURCE_DATE_EPOCH given; else, in a tree unpacked from the source archive, the time the
# archive carries in its file source-date-epoch (packaging/windows/write-source-archive.py); else,
# at the top of a git checkout, the time of its last commit; else (a copied tree) the time of its
# top CMakeLists.txt. A git repository the tree merely lies in is someone else's, and never asked.
#   merabor_source_date_epoch(SOURCE_DIRECTORY RESULT)
function(merabor_source_date_epoch source result)
    set(epoch_file ${source}/source-date-epoch)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    elseif(EXISTS ${epoch_file})
        file(READ ${epoch_file} epoch)
        string(STRIP "${epoch}" epoch)
    else()
        execute_process(COMMAND git -C ${source} rev-parse --show-toplevel
                        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE failed ERROR_QUIET)
        file(REAL_PATH ${source} source_path)
        if(NOT failed)
            file(REAL_PATH ${top} top)
        endif()
        if(NOT failed AND top STREQUAL source_path)
            execute_process(COMMAND git -C ${source} log -1 --format=%ct
                            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                            COMMAND_ERROR_IS_FATAL ANY)
        else()
            file(TIMESTAMP ${source}/CMakeLists.txt epoch "%s" UTC)
        endif()
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "The source's time is not a number of seconds: '${epoch}'")
    endif()
    set(${result} ${epoch} PARENT_SCOPE)
endfunction()
