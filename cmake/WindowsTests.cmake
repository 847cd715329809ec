# Tests only Windows has, run under Wine: the start routine's call of the common controls, and
# the finished program as users get it.

# A stand-in for the common controls library, exporting its functions under their plain names
# as the system's library does.
add_library(fake_comctl32 SHARED windows/fake_comctl32.cpp)
set_target_properties(fake_comctl32 PROPERTIES PREFIX "")
target_link_options(fake_comctl32 PRIVATE -Wl,--kill-at)
add_executable(common_controls_test windows/common_controls_test.cpp)
target_link_libraries(common_controls_test PRIVATE merabor_start GTest::gtest_main)
add_dependencies(common_controls_test fake_comctl32)
add_test(NAME common_controls_test COMMAND common_controls_test)

# The finished program: the first test lays out the folder and the zip in dist/, the others
# check them as users get them.
add_test(NAME windows_package_made
    COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target windows_package)
set_tests_properties(windows_package_made PROPERTIES FIXTURES_SETUP windows_package)

add_executable(resources_test windows/resources_test.cpp)
target_link_libraries(resources_test PRIVATE GTest::gtest)
add_test(NAME packaged_resources
    COMMAND resources_test ${MERABOR_PACKAGE_DIR}/merabor.exe
            ${PROJECT_SOURCE_DIR}/resources/merabor.manifest)
add_test(NAME packaged_program_starts_and_exits
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/start_and_exit_test.sh
            ${MERABOR_PACKAGE_DIR}/merabor.exe)
set_tests_properties(packaged_resources packaged_program_starts_and_exits PROPERTIES
    FIXTURES_REQUIRED windows_package)

# The setup program, run in the same prefix as a user would: on its own, since it changes the
# prefix's registry and Start menu.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME setup_installs_upgrades_and_uninstalls
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/windows/setup_test.py
            ${MERABOR_SETUP} ${MERABOR_PACKAGE_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/start_and_exit_test.sh
            ${PROJECT_SOURCE_DIR}/cmake/make-setup.cmake ${MAKENSIS}
            ${MERABOR_ICON_DIR}/merabor.ico)
set_tests_properties(setup_installs_upgrades_and_uninstalls PROPERTIES
    FIXTURES_REQUIRED windows_package RUN_SERIAL ON)
