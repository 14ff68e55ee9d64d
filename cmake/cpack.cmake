# The packages a player installs: `cpack -G DEB` makes the Debian package
# of a native Linux build, `cpack -G ZIP` the zip of the Windows build.
set(CPACK_PACKAGE_NAME chat-souris)
set(CPACK_PACKAGE_VENDOR "les auteurs du jeu du chat et de la souris")
set(CHAT_SOURIS_MAINTENEUR "les auteurs du jeu du chat et de la souris <chat-souris@example.org>"
    CACHE STRING "Maintainer of the Debian package, name and address")
set(CPACK_PACKAGE_CONTACT ${CHAT_SOURIS_MAINTENEUR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cat and mouse chase through a labyrinth (French)")
set(CPACK_PACKAGE_DESCRIPTION
"A single-player game for a text console, in French. The player steers a cat
through a labyrinth of numbered rooms joined by one-way cat flaps and secret
passages, to catch a mouse hidden in a room the cat can reach. Four levels set
the cat's fatigue, food reserves and size; a secret passage only opens for 30
seconds after its slab is pressed.

The labyrinths are plain text files: five samples come with the game, and the
tools for authors verifier_labyrinthe and generer_labyrinthe check a labyrinth
for the traps of its format and make new ones.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHAT_SOURIS_MAINTENEUR})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are those of the libraries the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(WIN32)
  string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} processeur)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME chat_souris-${PROJECT_VERSION}-windows-${processeur})
  # The programs at the top of the zip: unpacked, they are the folder.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
