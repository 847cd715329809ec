# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests only Windows has, run under Wine: the start routine's call of the common controls, the
# results raised as UI Automation notifications, and the finished program as users get it.
set(wine_run ${PROJECT_SOURCE_DIR}/scripts/wine-run)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# A stand-in for a common controls library planted beside the program.
add_library(fake_comctl32 SHARED windows/fake_comctl32.cpp)
set_target_properties(fake_comctl32 PROPERTIES PREFIX "")
target_link_options(fake_comctl32 PRIVATE -Wl,--kill-at)
add_executable(common_controls_test windows/common_controls_test.cpp)
target_link_libraries(common_controls_test PRIVATE merabor_start GTest::gtest_main)
add_dependencies(common_controls_test fake_comctl32)
add_test(NAME common_controls_test COMMAND common_controls_test)
# Wine takes a library of its own name in the program's folder only when told to prefer one:
# so told, a planted library is what a bare LoadLibrary would take.
set_tests_properties(common_controls_test PROPERTIES ENVIRONMENT "WINEDLLOVERRIDES=comctl32=n,b")

# The results the window announces, raised as UI Automation notifications through recording
# functions handed in, on the offscreen platform as the other window tests run.
add_executable(results_notification_test windows/results_notification_test.cpp form1_probe.h)
set_target_properties(results_notification_test PROPERTIES AUTOMOC ON)
target_include_directories(results_notification_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(results_notification_test PRIVATE merabor_start Qt6::Test)
merabor_windows_test_program(results_notification_test)
add_test(NAME results_notification_test COMMAND results_notification_test)
set_tests_properties(results_notification_test PROPERTIES ENVIRONMENT "${offscreen};${c_locale}")

# The system DLLs loaded only when first called, linked as every program of the build is.
add_executable(delay_load_test windows/delay_load_test.cpp)
target_link_libraries(delay_load_test PRIVATE GTest::gtest_main
    winmm userenv comdlg32 netapi32 wtsapi32 authz dxgi d3d11 dxguid)
merabor_windows_program(delay_load_test)
add_test(NAME delay_load_test COMMAND delay_load_test)

# The window's layout at the scales users set Windows to, read in its own process on the windows
# platform, which takes its scale from the display's DPI: the checks a scale or a font can change,
# that every text fits, nothing overlaps, the window keeps its size in the layout's units, is
# drawn at the scale and in the font asked and fits the screen. (The places of the controls, one
# window each, are left to the run at 100 %.) It is drawn in the fonts Windows draws dialogs in:
# Windows 10's and 11's Segoe UI 9 pt, the run's prefix's own (scripts/new-wine-prefix, where
# Open Sans stands in for it), and older Windows's Tahoma 8 pt, Wine's own.
set(scaled_layout_checks windowIsFixedSizeWithAMinimiseButtonOnly windowIsDrawnAtTheScaleAsked
    windowIsDrawnInTheFontAsked windowFitsTheScreen captionsFitTheirControls
    unitNamesFitTheUnitList textLinesFitTheirBoxes statusPanelHoldsEveryUnitName
    controlsNeitherOverlapNorLeaveTheWindow)
set(in_segoe_ui "MERABOR_TEST_FONT=Open Sans 9")
set(in_tahoma "MERABOR_TEST_FONT=Tahoma 8")
set_property(TEST form1_layout_test_windows_platform APPEND PROPERTY ENVIRONMENT "${in_segoe_ui}")
foreach(dpi 96 120 144 168 192)
    math(EXPR percent "${dpi} * 100 / 96")
    set(at_dpi ${CMAKE_CURRENT_SOURCE_DIR}/windows/at_display_dpi.sh ${wine_run} ${dpi})
    set(layout_checks ${wine_run} $<TARGET_FILE:form1_layout_test> ${scaled_layout_checks})
    set(runs form1_layout_test_in_tahoma_at_${percent}_percent_windows_platform)
    add_test(NAME ${runs}
        COMMAND ${at_dpi} ${CMAKE_CURRENT_SOURCE_DIR}/windows/in_dialog_font.sh ${wine_run}
                ${PROJECT_SOURCE_DIR}/scripts/wine-dialog-font Tahoma 8 ${layout_checks})
    set_tests_properties(${runs} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=windows;${c_locale};${in_tahoma}")
    # At 100 % in Segoe UI, the whole test runs as form1_layout_test_windows_platform.
    if(NOT dpi EQUAL 96)
        list(APPEND runs form1_layout_test_at_${percent}_percent_windows_platform)
        add_test(NAME form1_layout_test_at_${percent}_percent_windows_platform
            COMMAND ${at_dpi} ${layout_checks})
        set_tests_properties(form1_layout_test_at_${percent}_percent_windows_platform PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=windows;${c_locale};${in_segoe_ui}")
    endif()
    set_tests_properties(${runs} PROPERTIES RUN_SERIAL ON FIXTURES_REQUIRED wine_draws_windows)
endforeach()

# The start routine's call, to the system's library, as Wine's traces show it.
add_test(NAME start_routine_initialises_common_controls
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/start_routine_trace_test.sh
            $<TARGET_FILE:program_start_test> ${CMAKE_CROSSCOMPILING_EMULATOR})

# Wine runs only in a prefix made for the test run, never the user's own.
add_test(NAME wine_runs_only_in_a_prefix_made_for_the_run
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix_test.sh ${wine_run}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup_test.py)

# The finished program: the first test lays out the folder and the zip in dist/, the others
# check them as users get them.
add_test(NAME windows_package_made
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target windows_package)
set_tests_properties(windows_package_made PROPERTIES FIXTURES_SETUP windows_package)

add_executable(resources_test windows/resources_test.cpp)
target_link_libraries(resources_test PRIVATE GTest::gtest version)
add_test(NAME packaged_resources
    COMMAND resources_test ${MERABOR_PACKAGE_DIR}/merabor.exe
            ${PROJECT_SOURCE_DIR}/resources/merabor.manifest ${PROJECT_VERSION}
            ${MERABOR_VERSION_TEXT})
add_test(NAME packaged_program_starts_and_exits
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/start_and_exit_test.sh
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
add_test(NAME packaged_notices_cover_every_file
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/notices_test.py
            ${MERABOR_PACKAGE_DIR} ${MERABOR_QT_NOTICES_DIR} ${MERABOR_GCC_RUNTIME_PACKAGE}
            ${MERABOR_MINGW_RUNTIME_PACKAGE})
# The source beside the downloads: the program's archive, the same from the same files however
# it is made, and merabor.exe and the downloads built again from the shipped source alone, by
# the commands NOTICE.txt gives, reusing the Qt built from the same .dsc (so the test builds no
# Qt). It compiles, and so runs alone, not to slow the tests that wait for windows.
add_test(NAME source_archive_made_reproducibly
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/source_archive_test.py
            ${PROJECT_SOURCE_DIR}/packaging/windows/write-source-archive.py
            ${PROJECT_SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
add_test(NAME program_rebuilt_from_shipped_source
    COMMAND ${Python3_EXECUTABLE}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/rebuild_from_shipped_source_test.py
            ${MERABOR_DIST_DIR} ${MERABOR_PACKAGE_DIR} ${MERABOR_QT_PREFIX})
set_tests_properties(program_rebuilt_from_shipped_source PROPERTIES
    FIXTURES_REQUIRED windows_package RUN_SERIAL ON LABELS source)
find_program(MERABOR_OBJDUMP ${MERABOR_WINDOWS_TRIPLE}-objdump REQUIRED)
add_test(NAME packaged_program_is_one_file
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/one_file_test.py
            ${MERABOR_PACKAGE_DIR} ${MERABOR_OBJDUMP})
# The results said through UI Automation after "Изчисли", as Wine's log of the call shows: the
# current Wine (10) has the function; Wine 8 has none, and then nothing may be called.
add_test(NAME packaged_program_announces_results
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/results_notification_wine_test.sh
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
set_tests_properties(packaged_program_announces_results PROPERTIES LABELS wine_current)
# They type and click on the display the other tests' windows share, whose windows would take
# their keys and clicks: they run alone, as the other tests that drive the packaged program do.
set_tests_properties(packaged_program_starts_and_exits packaged_program_announces_results
    PROPERTIES RUN_SERIAL ON)
set_tests_properties(packaged_resources packaged_program_starts_and_exits
    packaged_program_announces_results
    packaged_notices_cover_every_file packaged_program_is_one_file
    PROPERTIES FIXTURES_REQUIRED windows_package)

# Tests labelled wine_current run twice: under the machine's Wine, as every test here, and under
# the current Wine, Debian 13's, in a testbed (scripts/test-windows-current-wine, which runs
# `ctest -L wine_current` there on this build, with dist/ as the host made it: the fixture
# windows_package is not set up again in the testbed). See docs/contributing.md for what they
# can rely on.
add_test(NAME packaged_program_computes
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/packaged_program_computes_test.sh
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
set_tests_properties(packaged_program_computes PROPERTIES
    FIXTURES_REQUIRED windows_package LABELS wine_current ENVIRONMENT "${c_locale}"
    RUN_SERIAL ON)

# The finished program at the scales users set Windows to: its window scaled, on the screen, and
# its "Изход" where it should be at each; and at 150 %, the commonest, still computing as the
# user reads it, clicked at the places scaled.
add_test(NAME packaged_window_scales_with_the_display
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/packaged_window_scales_test.sh ${wine_run}
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
add_test(NAME packaged_program_computes_at_150_percent
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/at_display_dpi.sh ${wine_run} 144
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/packaged_program_computes_test.sh
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
set_tests_properties(packaged_window_scales_with_the_display packaged_program_computes_at_150_percent
    PROPERTIES FIXTURES_REQUIRED windows_package ENVIRONMENT "${c_locale}" RUN_SERIAL ON)

# The setup program, run in the same prefix as a user would: on its own, since it changes the
# prefix's registry and Start menu.
add_executable(shortcut_target windows/shortcut_target.cpp)
target_link_libraries(shortcut_target PRIVATE ole32 uuid shell32)
add_executable(titled_window windows/titled_window.cpp)
target_link_libraries(titled_window PRIVATE shell32)
add_executable(version_text windows/version_text.cpp)
target_link_libraries(version_text PRIVATE shell32 version)
add_test(NAME setup_installs_upgrades_and_uninstalls
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup_test.py
            ${MERABOR_SETUP} ${MERABOR_PACKAGE_DIR}
            ${PROJECT_SOURCE_DIR}/packaging/windows/make-setup.cmake
            ${MAKENSIS} ${MERABOR_ICON_DIR}/merabor.ico ${MERABOR_VERSION_TEXT}
            $<TARGET_FILE:shortcut_target> $<TARGET_FILE:titled_window>
            $<TARGET_FILE:version_text>)
set_tests_properties(setup_installs_upgrades_and_uninstalls PROPERTIES
    FIXTURES_REQUIRED windows_package RUN_SERIAL ON)

# What a Windows screen reader is given through UI Automation: the program's providers and
# events, read in its own process through the tests' own UI Automation core.
add_library(uia_recording_core SHARED windows/uia_recording_core.cpp windows/uia_recording.h)
set_target_properties(uia_recording_core PROPERTIES PREFIX "" OUTPUT_NAME uiautomationcore)
target_link_options(uia_recording_core PRIVATE -Wl,--kill-at)
target_link_libraries(uia_recording_core PRIVATE oleaut32 uuid)
# UI Automation's interfaces as Qt declares them; nothing of Qt is linked in.
target_include_directories(uia_recording_core PRIVATE
    $<TARGET_PROPERTY:Qt6::GuiPrivate,INTERFACE_INCLUDE_DIRECTORIES>)
add_executable(ui_automation_test windows/ui_automation_test.cpp windows/uia_recording.h
    form1_probe.h)
set_target_properties(ui_automation_test PROPERTIES AUTOMOC ON)
target_include_directories(ui_automation_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(ui_automation_test PRIVATE merabor_start Qt6::Test Qt6::GuiPrivate
    oleaut32 uuid)
merabor_windows_test_program(ui_automation_test)
add_test(NAME ui_automation_presentation
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/ui_automation_test.sh
            $<TARGET_FILE:ui_automation_test> $<TARGET_FILE:uia_recording_core> ${wine_run})
set_tests_properties(ui_automation_presentation PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows;${c_locale}" LABELS wine_current
    FIXTURES_REQUIRED wine_draws_windows)
set_property(GLOBAL APPEND PROPERTY MERABOR_WINE_DRAWN_PROGRAMS
    ui_automation_test${CMAKE_EXECUTABLE_SUFFIX})

# The program as shipped, read from another process by the system's own client.
add_executable(uia_client_test windows/uia_client_test.cpp windows/uia_client.h)
target_link_libraries(uia_client_test PRIVATE GTest::gtest ole32 oleaut32 uuid)
add_test(NAME packaged_program_read_by_ui_automation_client
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/uia_client_test.sh $<TARGET_FILE:uia_client_test>
            ${MERABOR_PACKAGE_DIR}/merabor.exe ${wine_run})
set_tests_properties(packaged_program_read_by_ui_automation_client PROPERTIES
    FIXTURES_REQUIRED windows_package LABELS wine_current)

# The window tests' own windows, opened and closed for each test function, drawn by Wine itself
# (not the program as shipped): with no window manager, Wine waits 2 s on each closed window.
get_property(wine_drawn GLOBAL PROPERTY MERABOR_WINE_DRAWN_PROGRAMS)
list(REMOVE_DUPLICATES wine_drawn)
add_test(NAME wine_draws_the_test_windows
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_draws_windows.sh ${wine_run} ${wine_drawn})
set_tests_properties(wine_draws_the_test_windows PROPERTIES FIXTURES_SETUP wine_draws_windows)
