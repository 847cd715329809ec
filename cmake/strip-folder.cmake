# Strips every program and DLL in FOLDER of what running it does not need.
#   cmake -DSTRIP=STRIP_PROGRAM -DFOLDER=FOLDER -P strip-folder.cmake
file(GLOB_RECURSE binaries ${FOLDER}/*.exe ${FOLDER}/*.dll)
foreach(binary ${binaries})
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
