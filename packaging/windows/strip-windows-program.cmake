# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a Windows program as it is shipped: stripped of the symbols and debug sections that
# running it does not need, and stamped, in its header, with the time of the source
# (cmake/SourceDateEpoch.cmake) rather than of the strip, so that the same source gives the same
# bytes (strip also writes the header's checksum anew).
#   cmake -DSOURCE=... -DSTRIP=... -DPROGRAM=... -DOUTPUT=... -P strip-windows-program.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceDateEpoch.cmake)
merabor_source_date_epoch(${SOURCE} epoch)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${OUTPUT} ${OUTPUT}.part)
execute_process(COMMAND ${STRIP} --strip-unneeded -o ${OUTPUT}.part ${PROGRAM}
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.part ${OUTPUT})
