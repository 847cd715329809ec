# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: `cpack` in the build folder writes it. It is built
# by Debian's rules (lintian has nothing to say of it) and byte for byte the same from the same
# commit: its files are stamped with the time of the commit (cmake/SourceDateEpoch.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merabor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's version names the Debian release it is built for (cmake/DebianRelease.cmake),
# and so does its file name, merabor_VERSION_ARCH.deb.
set(CPACK_DEBIAN_PACKAGE_VERSION ${MERABOR_DEBIAN_VERSION})
set(CPACK_PACKAGE_VENDOR "${MERABOR_PUBLISHER_ENGLISH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Unit converter with a Bulgarian interface")
# Each line of the long description stays within 80 columns, as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION
    "Type a number, pick its unit from 27 units of power, length, mass, money,\n\
speed and distance, area and time, and see the same quantity in up to five\n\
related units at once. Every text of the program is in Bulgarian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY merabor)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MERABOR_MAINTAINER}")
if(MERABOR_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MERABOR_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the libraries the binary links (Qt among them) and names their packages,
# which are added to these. Qt's Bulgarian translation comes from the release's own package, so
# that it always matches the Qt the program runs with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Cyrillic text needs a font that has it; the window shows nothing readable without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# cpack reads this when it packages: the time of the commit, taken then.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
    "include(${PROJECT_SOURCE_DIR}/cmake/SourceDateEpoch.cmake)\n"
    "merabor_source_date_epoch(${PROJECT_SOURCE_DIR} epoch)\n"
    "set(ENV{SOURCE_DATE_EPOCH} \${epoch})\n")
include(CPack)
