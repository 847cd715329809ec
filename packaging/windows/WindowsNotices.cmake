# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences and notices of all that is linked into the Windows program, laid out beside it
# by `cmake --install` (and so in the zip and the setup): the program's own licence,
# LICENSE.txt; licences/NOTICE.txt, which says what merabor.exe holds, under which licence, and
# where the source of each part is; Qt's licences and the notices of the third-party code Qt is
# built from, collected when Qt was built (scripts/build-windows-libraries); and the MinGW-w64
# runtime's, from Debian's packages of it.

# The version of an installed Debian package, and the name and version of its source package.
find_package(Qt6 REQUIRED COMPONENTS Core)

function(merabor_debian_version package result)
    execute_process(COMMAND dpkg-query -W -f=\${Version}|\${source:Package}|\${source:Version}
                            ${package}
                    OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" fields "${fields}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    list(GET fields 2 source_version)
    set(${result} ${version} PARENT_SCOPE)
    set(${result}_SOURCE "${source} ${source_version}" PARENT_SCOPE)
endfunction()

get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(MERABOR_QT_PREFIX ${qt_prefix})  # the Qt the tests find the shipped source built
set(qt_notices ${qt_prefix}/notices)
set(MERABOR_QT_NOTICES_DIR ${qt_notices})  # what the tests compare the shipped notices with
if(NOT EXISTS ${qt_notices}/qt-build.txt)
    message(FATAL_ERROR "Qt for Windows in ${qt_prefix} has no notices; build it again with "
                        "scripts/build-windows-libraries")
endif()
file(READ ${qt_notices}/qt-build.txt MERABOR_QT_BUILD)
set(MERABOR_QT_VERSION ${Qt6_VERSION})
string(REGEX MATCH "qt6-base ([^ \n]+)" _ "${MERABOR_QT_BUILD}")
set(MERABOR_QT_PACKAGE_VERSION ${CMAKE_MATCH_1})
merabor_debian_version(qt6-translations-l10n MERABOR_QT_TRANSLATIONS_VERSION)

# The tools whose versions decide merabor.exe's bytes, as NOTICE.txt names them.
set(MERABOR_BUILD_TOOLS "")
foreach(package g++-mingw-w64-i686-posix binutils-mingw-w64-i686 qt6-base-dev
                qt6-translations-l10n cmake ninja-build)
    merabor_debian_version(${package} version)
    string(APPEND MERABOR_BUILD_TOOLS "    ${package} ${version}\n")
endforeach()

# The source shipped beside the downloads (make-source-downloads.cmake), which NOTICE.txt
# names: the program's, and Debian's source package of the Qt linked in, kept with that Qt.
set(MERABOR_SOURCE_FOLDER_NAME merabor-${MERABOR_VERSION_TEXT})
set(MERABOR_SOURCE_ARCHIVE_NAME ${MERABOR_SOURCE_FOLDER_NAME}-source.tar.gz)
# merabor.exe as shipped, in the build folder (the target shipped_program).
set(MERABOR_SHIPPED_PROGRAM_NAME shipped/merabor.exe)
set(MERABOR_SHIPPED_PROGRAM ${PROJECT_BINARY_DIR}/${MERABOR_SHIPPED_PROGRAM_NAME})
set(MERABOR_QT_SOURCE_DIR ${qt_prefix}/source)
file(GLOB MERABOR_QT_DSC RELATIVE ${MERABOR_QT_SOURCE_DIR} ${MERABOR_QT_SOURCE_DIR}/*.dsc)
file(GLOB qt_source_files RELATIVE ${MERABOR_QT_SOURCE_DIR} ${MERABOR_QT_SOURCE_DIR}/*)
list(SORT qt_source_files)
set(MERABOR_SOURCE_FILE_LIST "    ${MERABOR_SOURCE_ARCHIVE_NAME}\n")
foreach(file ${qt_source_files})
    string(APPEND MERABOR_SOURCE_FILE_LIST "    ${file}\n")
endforeach()
set(MERABOR_QT_CHANGE unchanged)
if(NOT MERABOR_QT_DSC)
    message(STATUS "Qt in ${qt_prefix} was built from a source folder given, not from a source "
                   "package of Debian's: the Windows downloads cannot be made with it")
    set(MERABOR_QT_DSC "qt6-base_VERSION.dsc")
    set(MERABOR_QT_CHANGE "changed or not")
endif()

# The Debian packages of the runtime linked in, each with its copyright file.
set(gcc_runtime_package gcc-mingw-w64-i686-posix-runtime)
set(mingw_runtime_package mingw-w64-i686-dev)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(gcc_runtime_package gcc-mingw-w64-x86-64-posix-runtime)
    set(mingw_runtime_package mingw-w64-x86-64-dev)
endif()
merabor_debian_version(${gcc_runtime_package} MERABOR_GCC_RUNTIME_VERSION)
merabor_debian_version(${mingw_runtime_package} MERABOR_MINGW_RUNTIME_VERSION)
set(MERABOR_GCC_RUNTIME_PACKAGE ${gcc_runtime_package})
set(MERABOR_MINGW_RUNTIME_PACKAGE ${mingw_runtime_package})

configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/windows-notice.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/NOTICE.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NOTICE.txt DESTINATION licences)
file(GLOB qt_notice_files ${qt_notices}/*.txt)
list(REMOVE_ITEM qt_notice_files ${qt_notices}/qt-build.txt)  # NOTICE.txt says it
install(FILES ${qt_notice_files} DESTINATION licences/qt)
install(FILES /usr/share/doc/${gcc_runtime_package}/copyright
        DESTINATION licences/mingw-w64 RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/${mingw_runtime_package}/copyright
        DESTINATION licences/mingw-w64 RENAME mingw-w64-runtime.txt)
