# The Windows zip a player unpacks: `cpack -G ZIP` in the Windows build.
# The Debian package is made from debian/ by Debian's own tools.
if(NOT WIN32)
  return()
endif()
set(CPACK_PACKAGE_NAME chat-souris)
set(CPACK_PACKAGE_VENDOR "les auteurs du jeu du chat et de la souris")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cat and mouse chase through a labyrinth (French)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} processeur)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME chat_souris-${PROJECT_VERSION}-windows-${processeur})
# The programs at the top of the zip: unpacked, they are the folder.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
