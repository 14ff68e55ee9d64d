# The first of the install rules, before any file is written.
#
# The prefix is made absolute: a relative --prefix is taken from the folder
# the install runs in, and the pages installed name the labyrinths' folder
# under it, which must be found from anywhere.
#
# Then, where dpkg keeps a package database, the install is refused when
# one of its files would land where a Debian package owns a file: the game
# of the package chat-souris, say, under --prefix /usr. The places are
# those of a dry run of this very install into a folder of the build, each
# under its real DESTDIR, so that a staging folder (the package build's
# debian/chat-souris/ among them) is never refused. dpkg-query -S is asked
# once for all of them, each name escaped so that it is matched literally,
# never as a pattern.
#
# Set before including this file: CHAT_SOURIS_CONSTRUCTION, the build folder.
cmake_policy(VERSION 3.25)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE)
string(REGEX REPLACE "(.)/$" "\\1" CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
include("${CMAKE_CURRENT_LIST_DIR}/registre_installation.cmake")
find_program(dpkg_query dpkg-query NO_CACHE)
if(DEFINED ENV{CHAT_SOURIS_A_BLANC} OR NOT installation_de_la_construction OR NOT dpkg_query)
  return()
endif()

set(a_blanc "${CHAT_SOURIS_CONSTRUCTION}/installation_a_blanc")
set(manifeste "${CHAT_SOURIS_CONSTRUCTION}/install_manifest.txt")
set(composante "")
if(CMAKE_INSTALL_COMPONENT)
  set(composante --component "${CMAKE_INSTALL_COMPONENT}")
  set(manifeste "${CHAT_SOURIS_CONSTRUCTION}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
endif()
file(REMOVE_RECURSE "${a_blanc}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env CHAT_SOURIS_A_BLANC=1 "DESTDIR=${a_blanc}"
          "${CMAKE_COMMAND}" --install "${CHAT_SOURIS_CONSTRUCTION}" --prefix "${CMAKE_INSTALL_PREFIX}"
          --config "${CMAKE_INSTALL_CONFIG_NAME}" ${composante}
  OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie RESULT_VARIABLE statut)
file(REMOVE_RECURSE "${a_blanc}")
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "The dry run of the install, which finds where its files go, failed:\n${sortie}")
endif()
file(STRINGS "${manifeste}" chemins)

set(motifs "")
foreach(chemin IN LISTS chemins)
  place_reelle("${chemin}" place)
  string(REGEX REPLACE "([][*?\\\\])" "\\\\\\1" motif "${place}")
  list(APPEND motifs "${motif}")
endforeach()
# Status 1: some place is no package's, as it should be; 2 and more, the
# database could not be read, and nothing says the install is safe.
execute_process(COMMAND "${dpkg_query}" -S ${motifs}
                OUTPUT_VARIABLE possedes ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
if(NOT statut MATCHES "^[01]$")
  message(FATAL_ERROR "Not installed: dpkg-query could not say which Debian package owns "
                      "these files (status ${statut}):\n${erreurs}")
endif()
string(REGEX REPLACE "\n$" "" possedes "${possedes}")
string(REPLACE "\n" ";" lignes "${possedes}")
set(refus "")
foreach(ligne IN LISTS lignes)
  # "P: F", P one package or more (multiarch names hold a colon); a
  # diversion's line says where a package's file went, not who owns F.
  if(NOT ligne MATCHES "diversion" AND ligne MATCHES "^([^/]+): (/.*)$")
    string(APPEND refus "\n  ${CMAKE_MATCH_2} (package ${CMAKE_MATCH_1})")
  endif()
endforeach()
if(refus)
  message(FATAL_ERROR "Not installed, nothing written: these files belong to Debian packages, "
                      "which the install would overwrite:${refus}\nRemove those packages "
                      "first, or install under another --prefix.")
endif()
