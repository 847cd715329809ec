# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian release the package is built on and for, read from the machine that builds it
# (/etc/os-release), and the package's version, which names that release the way Debian names
# a stable release's own builds: 1.0.0.65+deb12u1 on Debian 12, 1.0.0.65+deb13u1 on Debian 13.
# Each sorts above the plain version, shipped before there was a package per release, and the
# later release's above the earlier's, so that upgrading Debian upgrades the program with it;
# the next version of the program sorts above both.
#   MERABOR_DEBIAN_RELEASE   12, 13, ...; empty on a system that is not a numbered Debian
#                            release (testing, unstable, or no Debian at all)
#   MERABOR_DEBIAN_CODENAME  bookworm, trixie, ...
#   MERABOR_DEBIAN_VERSION   the package's version: the program's, with the release's suffix
set(MERABOR_DEBIAN_RELEASE "")
set(MERABOR_DEBIAN_CODENAME "")
set(MERABOR_DEBIAN_VERSION ${PROJECT_VERSION})
if(EXISTS /etc/os-release)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /etc/os-release)
    file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID|VERSION_CODENAME)=")
    foreach(line IN LISTS os_release)
        if(line MATCHES "^([A-Z_]+)=\"?([^\"]*)\"?$")
            set(os_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    if(os_ID STREQUAL "debian" AND os_VERSION_ID MATCHES "^[0-9]+$")
        set(MERABOR_DEBIAN_RELEASE ${os_VERSION_ID})
        set(MERABOR_DEBIAN_CODENAME "${os_VERSION_CODENAME}")
        # u1: the first build of this version for the release; a rebuild for it counts on.
        set(MERABOR_DEBIAN_VERSION ${PROJECT_VERSION}+deb${MERABOR_DEBIAN_RELEASE}u1)
    endif()
endif()
if(MERABOR_DEBIAN_RELEASE)
    message(STATUS "Debian package: ${MERABOR_DEBIAN_VERSION}, for Debian "
                   "${MERABOR_DEBIAN_RELEASE} (${MERABOR_DEBIAN_CODENAME})")
else()
    message(STATUS "Debian package: ${MERABOR_DEBIAN_VERSION}; this is no numbered Debian "
                   "release, so the package names none")
endif()
