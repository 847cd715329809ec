# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes, beside the Windows downloads, the source of all of merabor.exe that the licences ask
# for: the program's own, as a .tar.gz the same to the byte from the same files
# (write-source-archive.py), and Debian's source package of the Qt linked in, as it was
# fetched when that Qt was built (scripts/build-windows-libraries).
#   cmake -DSOURCE=... -DDIST=... -DARCHIVE=... -DARCHIVE_FOLDER=... -DQT_SOURCE_DIR=...
#         -P make-source-downloads.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceDateEpoch.cmake)
merabor_source_date_epoch(${SOURCE} epoch)

file(GLOB qt_source_files RELATIVE ${QT_SOURCE_DIR} ${QT_SOURCE_DIR}/*.dsc)
if(NOT qt_source_files)
    message(FATAL_ERROR "Qt in ${QT_SOURCE_DIR}/.. was not built from a source package of "
        "Debian's (it was built from a folder given by MERABOR_QT_SOURCE), so its source cannot "
        "be shipped beside the downloads: the program alone is built with the target merabor")
endif()
file(GLOB qt_source_files ${QT_SOURCE_DIR}/*)
foreach(file ${qt_source_files})
    get_filename_component(name ${file} NAME)
    file(REMOVE ${DIST}/${name})
    file(COPY ${file} DESTINATION ${DIST})
endforeach()

execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/write-source-archive.py ${SOURCE}
                        ${ARCHIVE_FOLDER} ${epoch} ${ARCHIVE} ${DIST}
                COMMAND_ERROR_IS_FATAL ANY)
