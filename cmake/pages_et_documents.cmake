# The manual pages and the documents installed beside the programs.
#
# Each page of man/ is configured with the version and the folder where the
# labyrinths are installed, so that it names the real one: at build time
# into man/ of the build folder (for its test and, on Windows, for the
# manual in HTML), and again at install time with the prefix of that
# install, which `cmake --install --prefix` may change. On Linux the pages
# go plain to man6 (Debian's tools gzip them in the package), with NEWS and
# LICENSE in share/doc/chat-souris; on Windows the pages go as HTML to
# manuel/, with LISEZMOI.txt and LICENSE in CR LF for Notepad.
#
# The game's page shows a first game, made at build time from a transcript
# case (cmake/premiere_partie.cmake): configured first with its
# @PREMIERE_PARTIE@ kept, then given the game whenever the case changes.
set(CHAT_SOURIS_PAGES chat_souris.6 verifier_labyrinthe.6 generer_labyrinthe.6)
set(CHAT_SOURIS_PREMIERE_PARTIE ${PROJECT_SOURCE_DIR}/tests/transcripts/premiere_partie)
set(CHAT_SOURIS_DOCUMENTS ${CMAKE_INSTALL_DATAROOTDIR}/doc/chat-souris)

# PAGES_WINDOWS, a number register of the pages, chooses what a Windows
# player types (Ctrl-Z then Enter, the checker's advice without sed).
if(WIN32)
  set(LABYRINTHES_INSTALLES labyrinthes)
  set(LABYRINTHES_OU " (le dossier \\(`a c\\(^ot\\('e de chat_souris.exe)")
  set(PAGES_WINDOWS 1)
else()
  set(LABYRINTHES_INSTALLES ${labyrinthes_installes})
  set(LABYRINTHES_OU "")
  set(PAGES_WINDOWS 0)
endif()
set(PREMIERE_PARTIE "@PREMIERE_PARTIE@")
foreach(page IN LISTS CHAT_SOURIS_PAGES)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.in ${PROJECT_BINARY_DIR}/man/${page}.partie @ONLY)
endforeach()
foreach(page IN LISTS CHAT_SOURIS_PAGES)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_BINARY_DIR}/man/${page}.partie
            -DSORTIE=${PROJECT_BINARY_DIR}/man/${page} -DCAS=${CHAT_SOURIS_PREMIERE_PARTIE}
            -P ${PROJECT_SOURCE_DIR}/cmake/premiere_partie.cmake
    DEPENDS ${PROJECT_BINARY_DIR}/man/${page}.partie ${PROJECT_SOURCE_DIR}/cmake/premiere_partie.cmake
            ${CHAT_SOURIS_PREMIERE_PARTIE}/attendu ${CHAT_SOURIS_PREMIERE_PARTIE}/reponses
    VERBATIM)
  list(APPEND pages_faites ${PROJECT_BINARY_DIR}/man/${page})
endforeach()
add_custom_target(pages_du_manuel ALL DEPENDS ${pages_faites})

if(NOT WIN32)
  foreach(page IN LISTS CHAT_SOURIS_PAGES)
    install(CODE "
      set(PROJECT_VERSION ${PROJECT_VERSION})
      set(LABYRINTHES_OU \"\")
      set(PAGES_WINDOWS 0)
      set(LABYRINTHES_INSTALLES \"${CHAT_SOURIS_INSTALL_DONNEES}/labyrinthes\")
      cmake_path(ABSOLUTE_PATH LABYRINTHES_INSTALLES BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
      include(\"${PROJECT_SOURCE_DIR}/cmake/premiere_partie.cmake\")
      premiere_partie(\"${CHAT_SOURIS_PREMIERE_PARTIE}\" PREMIERE_PARTIE)
      configure_file(\"${PROJECT_SOURCE_DIR}/man/${page}.in\"
                     \"${PROJECT_BINARY_DIR}/man/installees/${page}\" @ONLY)
      file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man6\" TYPE FILE
           FILES \"${PROJECT_BINARY_DIR}/man/installees/${page}\")")
  endforeach()
  install(FILES NEWS LICENSE DESTINATION ${CHAT_SOURIS_DOCUMENTS})
  return()
endif()

# The manual of the zip, made by mandoc (it stamps no date of its own): HTML
# in UTF-8, which a browser shows with its accents.
find_program(CHAT_SOURIS_MANDOC mandoc)
if(CHAT_SOURIS_MANDOC)
  foreach(page IN LISTS CHAT_SOURIS_PAGES)
    get_filename_component(nom ${page} NAME_WE)
    set(html ${PROJECT_BINARY_DIR}/manuel/${nom}.html)
    add_custom_command(OUTPUT ${html}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/manuel
      COMMAND sh -c "\"$1\" -Thtml \"$2\" >\"$3\"" sh ${CHAT_SOURIS_MANDOC}
              ${PROJECT_BINARY_DIR}/man/${page} ${html}
      DEPENDS ${PROJECT_BINARY_DIR}/man/${page} VERBATIM)
    list(APPEND pages_html ${html})
  endforeach()
  add_custom_target(manuel_html ALL DEPENDS ${pages_html})
  install(FILES ${pages_html} DESTINATION manuel)
else()
  message(WARNING "mandoc is missing (Debian package mandoc): the zip will have no manual")
endif()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE NEWLINE_STYLE CRLF @ONLY)
install(FILES paquets/LISEZMOI.txt ${PROJECT_BINARY_DIR}/LICENSE DESTINATION .)
