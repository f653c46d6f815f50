# The Debian package, built with cpack from a build configured by the "package" preset.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Veltor developers")
set(CPACK_PACKAGE_CONTACT "The Veltor developers <developers@veltor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "connection game against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Veltor is a small board game for one player against the computer. On an\n\
11 by 11 lattice the player's dots and red links try to join the left edge\n\
to the right edge, while the computer's crosses and lime links try to join\n\
the top to the bottom. A press on a free crossing point lays the player's\n\
link there and the computer answers at once; while the pointer moves over\n\
the board, the link a press would play is shown in red.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELTOR_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
include(CPack)
