# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as users get it: the target windows_package lays out a folder that runs
# on a Windows machine with nothing else installed (merabor.exe, with Qt and the MinGW runtime
# linked in, stripped, and the licences of all it holds) in dist/, a zip of it, and a setup
# program that installs it, all three the same to the byte from the same commit; and beside them
# the source of all of merabor.exe the licences ask for: the program's, and Qt's source package.
# The target shipped_program writes merabor.exe as shipped, by the same step the folder takes
# it from: what the commands of NOTICE.txt build from the shipped source alone.
find_program(MAKENSIS makensis)  # the setup program's only: the program is built without it
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(MERABOR_WINDOWS_ARCH x86)
else()
    set(MERABOR_WINDOWS_ARCH x64)
endif()
set(MERABOR_DIST_DIR ${PROJECT_SOURCE_DIR}/dist CACHE PATH "Where the Windows downloads are written")
set(MERABOR_PACKAGE_NAME merabor-${MERABOR_VERSION_TEXT}-windows-${MERABOR_WINDOWS_ARCH})
set(MERABOR_PACKAGE_DIR ${MERABOR_DIST_DIR}/${MERABOR_PACKAGE_NAME})
set(MERABOR_SETUP ${MERABOR_DIST_DIR}/merabor-${MERABOR_VERSION_TEXT}-setup.exe)
set(MERABOR_SOURCE_ARCHIVE ${MERABOR_DIST_DIR}/${MERABOR_SOURCE_ARCHIVE_NAME})

# Run on every build, cheap as it is: the time stamped changes with a commit that leaves the
# program's code as it was.
add_custom_target(shipped_program
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DSTRIP=${CMAKE_STRIP}
            -DPROGRAM=$<TARGET_FILE:merabor> -DOUTPUT=${MERABOR_SHIPPED_PROGRAM}
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/strip-windows-program.cmake
    BYPRODUCTS ${MERABOR_SHIPPED_PROGRAM}
    DEPENDS merabor
    COMMENT "Writing merabor.exe as shipped: ${MERABOR_SHIPPED_PROGRAM}"
    VERBATIM)

add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPROGRAM=${MERABOR_SHIPPED_PROGRAM} -DMAKENSIS=${MAKENSIS} -DDIST=${MERABOR_DIST_DIR}
            -DNAME=${MERABOR_PACKAGE_NAME} -DSETUP=${MERABOR_SETUP}
            -DICON=${MERABOR_ICON_DIR}/merabor.ico -DVERSION_TEXT=${MERABOR_VERSION_TEXT}
            -DVERSION_NUMBER=${PROJECT_VERSION} -DPUBLISHER=${MERABOR_PUBLISHER}
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/make-windows-package.cmake
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DDIST=${MERABOR_DIST_DIR}
            -DARCHIVE=${MERABOR_SOURCE_ARCHIVE} -DARCHIVE_FOLDER=${MERABOR_SOURCE_FOLDER_NAME}
            -DQT_SOURCE_DIR=${MERABOR_QT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/make-source-downloads.cmake
    DEPENDS shipped_program
    COMMENT "Laying out ${MERABOR_PACKAGE_NAME}, its zip, setup and source in ${MERABOR_DIST_DIR}"
    VERBATIM)
