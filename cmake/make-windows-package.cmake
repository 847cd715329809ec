# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the Windows folder from a build, its zip and its setup program, the same to the byte
# from the same commit, whenever and wherever it is built: the files are stripped, every file
# and folder carries the time of the commit (cmake/SourceDateEpoch.cmake), and the zip lists
# them in the order of their names with that time alone (cmake/zip-folder.py).
#   cmake -DBUILD=... -DSOURCE=... -DSTRIP=... -DMAKENSIS=... -DDIST=... -DNAME=... -DSETUP=...
#         -DICON=... -DVERSION_TEXT=... -DVERSION_NUMBER=... -DPUBLISHER=...
#         -P make-windows-package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
merabor_source_date_epoch(${SOURCE} epoch)
# strip stamps what it writes with this time, and makensis reads it too.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
set(folder ${DIST}/${NAME})

file(REMOVE_RECURSE ${folder} ${folder}.zip ${SETUP})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${folder}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
foreach(binary ${binaries})
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
execute_process(COMMAND touch -h -d @${epoch} ${folder} ${entries} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/zip-folder.py ${folder} ${folder}.zip
                        ${epoch}
                COMMAND_ERROR_IS_FATAL ANY)

set(FOLDER ${folder})
set(OUTFILE ${SETUP})
include(${CMAKE_CURRENT_LIST_DIR}/make-setup.cmake)
