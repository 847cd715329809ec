# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the Windows folder from a build, its zip and its setup program, the same to the byte
# from the same commit, whenever and wherever it is built: merabor.exe is the program as shipped
# (the target shipped_program, strip-windows-program.cmake), every file and folder carries
# the time of the commit (cmake/SourceDateEpoch.cmake), and the zip lists them in the order of
# their names with that time alone (packaging/windows/zip-folder.py).
#   cmake -DBUILD=... -DSOURCE=... -DPROGRAM=... -DMAKENSIS=... -DDIST=... -DNAME=... -DSETUP=...
#         -DICON=... -DVERSION_TEXT=... -DVERSION_NUMBER=... -DPUBLISHER=...
#         -P make-windows-package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceDateEpoch.cmake)
merabor_source_date_epoch(${SOURCE} epoch)
# makensis stamps what it writes with this time.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
set(folder ${DIST}/${NAME})
if(NOT MAKENSIS)
    message(FATAL_ERROR "The setup program needs NSIS: scripts/install-deps windows-package")
endif()

file(REMOVE_RECURSE ${folder} ${folder}.zip ${SETUP})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${folder}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# The program installed is the one linked; the one shipped takes its place.
file(GLOB_RECURSE binaries RELATIVE ${folder} ${folder}/*.exe ${folder}/*.dll)
if(NOT binaries STREQUAL "merabor.exe")
    message(FATAL_ERROR "The folder holds ${binaries}: merabor.exe alone is made as shipped")
endif()
file(COPY_FILE ${PROGRAM} ${folder}/merabor.exe)

file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
execute_process(COMMAND touch -h -d @${epoch} ${folder} ${entries} COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/zip-folder.py ${folder} ${folder}.zip
                        ${epoch}
                COMMAND_ERROR_IS_FATAL ANY)

set(FOLDER ${folder})
set(OUTFILE ${SETUP})
include(${CMAKE_CURRENT_LIST_DIR}/make-setup.cmake)
