# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the setup program for a folder laid out as the Windows package: lists the folder's
# files for merabor-setup.nsi, so that the uninstaller removes exactly those, gives it
# the program's name (resources/program-name) and its maker (PUBLISHER, as the program file
# names it), and runs makensis on it. Both names go in the include file, which makensis reads as
# UTF-8: its command line it cannot read outside a UTF-8 locale.
#   cmake -DMAKENSIS=... -DFOLDER=... -DICON=... -DVERSION_TEXT=... -DVERSION_NUMBER=...
#         -DPUBLISHER=... -DOUTFILE=... -P make-setup.cmake
if(NOT PUBLISHER)
    message(FATAL_ERROR "PUBLISHER, the program's maker, is needed")
endif()
get_filename_component(resources ${CMAKE_CURRENT_LIST_DIR}/../../resources ABSOLUTE)
set(script ${CMAKE_CURRENT_LIST_DIR}/merabor-setup.nsi)
file(STRINGS ${resources}/program-name product REGEX "^[^#]" ENCODING UTF-8)
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT files)

set(install "!macro InstallFiles\n")
set(uninstall "!macro UninstallFiles\n")
set(directories)
set(current "-")
foreach(file ${files})
    get_filename_component(directory "${file}" DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    if(NOT directory STREQUAL current)
        string(REPLACE "/" "\\" windows_directory "\\${directory}")
        if(directory STREQUAL "")
            set(windows_directory "")
        else()
            list(APPEND directories "${windows_directory}")
        endif()
        string(APPEND install "    SetOutPath \"$INSTDIR${windows_directory}\"\n")
        set(current "${directory}")
    endif()
    string(APPEND install "    File \"${FOLDER}/${file}\"\n")
    string(APPEND uninstall "    Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
string(APPEND install "    SetOutPath \"$INSTDIR\"\n!macroend\n")
# Folders go deepest first, and only when empty: what the user put there stays.
list(SORT directories ORDER DESCENDING)
foreach(directory ${directories})
    string(APPEND uninstall "    RMDir \"$INSTDIR${directory}\"\n")
endforeach()
string(APPEND uninstall "!macroend\n")

get_filename_component(output_dir ${OUTFILE} DIRECTORY)
set(list_file ${output_dir}/setup-files.nsh)
file(WRITE ${list_file}
     "!define PRODUCT \"${product}\"\n!define PUBLISHER \"${PUBLISHER}\"\n${install}${uninstall}")
execute_process(
    COMMAND ${MAKENSIS} -V2 -DPACKAGE_DIR=${FOLDER} -DFILES=${list_file} -DICON=${ICON}
            -DVERSION_TEXT=${VERSION_TEXT} -DVERSION_NUMBER=${VERSION_NUMBER} -DOUTFILE=${OUTFILE}
            ${script}
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${list_file})
