# `cpack -G DEB` from a build folder: a Debian package of what `cmake --install` puts in place,
# with the shared libraries it needs found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME yarisma)
set(CPACK_PACKAGE_VENDOR "The yarisma developers")
set(CPACK_PACKAGE_CONTACT "The yarisma developers <maintainers@users.noreply.c-seed-22c2920a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turkish quiz against the clock with four jokers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "The .deb installs under /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr so that "
                 "its manual page names the paths the package has")
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a library the binary links, but what it draws its letters with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The summary above is the synopsis; CPack indents each of these lines by one blank.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "A single-player, Turkish-language quiz in the format of a televised\n"
       "million-prize quiz: twelve questions of rising difficulty, each against a\n"
       "countdown, climb a prize ladder from 500 to 1.000.000 with two safe amounts.\n"
       "The jokers are 50:50, phone a friend, ask the audience and walk away.\n"
       ".\n"
       "It plays in a window, with the keyboard, the mouse or touch, and in a\n"
       "terminal.")
set(CPACK_GENERATOR DEB)
include(CPack)
