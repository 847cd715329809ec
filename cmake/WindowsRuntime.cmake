# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows program loads besides the system's own DLLs: Qt, its windows platform and
# style plugins, and the MinGW runtime. `cmake --install` lays them out beside merabor.exe, so
# that the folder runs on a Windows machine with nothing else installed; the tests find the
# same files where they are, through Wine's search path.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

function(merabor_imported_location target result)
    foreach(property IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION)
        get_target_property(location ${target} ${property})
        if(location)
            set(${result} ${location} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No file for ${target}")
endfunction()

set(MERABOR_QT_DLLS)
foreach(module Core Gui Widgets)
    merabor_imported_location(Qt6::${module} dll)
    list(APPEND MERABOR_QT_DLLS ${dll})
endforeach()
merabor_imported_location(Qt6::QWindowsIntegrationPlugin MERABOR_PLATFORM_PLUGIN)
merabor_imported_location(Qt6::QWindowsVistaStylePlugin MERABOR_STYLE_PLUGIN)

# The compiler's own runtime: exceptions are unwound with DWARF on 32-bit Windows and with SEH
# on 64-bit Windows, each in a library of its own name.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(libgcc libgcc_s_dw2-1.dll)
else()
    set(libgcc libgcc_s_seh-1.dll)
endif()
set(MERABOR_MINGW_DLLS)
foreach(name ${libgcc} libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "The compiler does not know where ${name} is")
    endif()
    list(APPEND MERABOR_MINGW_DLLS ${dll})
endforeach()

install(FILES ${MERABOR_QT_DLLS} ${MERABOR_MINGW_DLLS} DESTINATION .)
install(FILES ${MERABOR_PLATFORM_PLUGIN} DESTINATION platforms)
install(FILES ${MERABOR_STYLE_PLUGIN} DESTINATION styles)

# Folders Wine searches for DLLs when it runs a program of this build.
set(MERABOR_WINDOWS_DLL_DIRECTORIES)
foreach(dll ${MERABOR_QT_DLLS} ${MERABOR_MINGW_DLLS})
    get_filename_component(directory ${dll} DIRECTORY)
    list(APPEND MERABOR_WINDOWS_DLL_DIRECTORIES ${directory})
endforeach()
list(REMOVE_DUPLICATES MERABOR_WINDOWS_DLL_DIRECTORIES)
