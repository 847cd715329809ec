# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as users get it: the target windows_package lays out a folder that runs
# on a Windows machine with nothing else installed (merabor.exe, Qt, its plugins and the MinGW
# runtime, all stripped) in dist/, a zip of it, and a setup program that installs it.
find_program(MAKENSIS makensis REQUIRED)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(MERABOR_WINDOWS_ARCH x86)
else()
    set(MERABOR_WINDOWS_ARCH x64)
endif()
set(MERABOR_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(MERABOR_PACKAGE_NAME merabor-${MERABOR_VERSION_TEXT}-windows-${MERABOR_WINDOWS_ARCH})
set(MERABOR_PACKAGE_DIR ${MERABOR_DIST_DIR}/${MERABOR_PACKAGE_NAME})
set(MERABOR_SETUP ${MERABOR_DIST_DIR}/merabor-${MERABOR_VERSION_TEXT}-setup.exe)

add_custom_target(windows_package
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${MERABOR_PACKAGE_DIR} ${MERABOR_PACKAGE_DIR}.zip
            ${MERABOR_SETUP}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${MERABOR_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -DSTRIP=${CMAKE_STRIP} -DFOLDER=${MERABOR_PACKAGE_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/strip-folder.cmake
    COMMAND ${CMAKE_COMMAND} -E chdir ${MERABOR_DIST_DIR}
            ${CMAKE_COMMAND} -E tar cf ${MERABOR_PACKAGE_NAME}.zip --format=zip
            ${MERABOR_PACKAGE_NAME}
    COMMAND ${CMAKE_COMMAND} -DMAKENSIS=${MAKENSIS} -DFOLDER=${MERABOR_PACKAGE_DIR}
            -DICON=${MERABOR_ICON_DIR}/merabor.ico -DVERSION_TEXT=${MERABOR_VERSION_TEXT}
            -DVERSION_NUMBER=${PROJECT_VERSION} -DOUTFILE=${MERABOR_SETUP}
            -P ${PROJECT_SOURCE_DIR}/cmake/make-setup.cmake
    DEPENDS merabor
    COMMENT "Laying out ${MERABOR_PACKAGE_NAME}, its zip and the setup program in dist/"
    VERBATIM)
