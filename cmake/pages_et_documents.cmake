# The manual pages and the package's documents, installed as Debian wants
# them: the pages gzipped in man6 and man1, the copyright file and the
# Debian changelog (gzipped) in share/doc/chat-souris. Gzipped with -n, so
# that the same sources give the same bytes at every build.
find_program(CHAT_SOURIS_GZIP gzip)
set(CHAT_SOURIS_DOCUMENTS ${CMAKE_INSTALL_DATAROOTDIR}/doc/chat-souris)

# Installs FICHIER into DOSSIER, gzipped where gzip is found (man reads both).
function(installer_gzip fichier dossier)
  get_filename_component(nom ${fichier} NAME)
  if(NOT CHAT_SOURIS_GZIP)
    install(FILES ${fichier} DESTINATION ${dossier})
    return()
  endif()
  set(sortie ${PROJECT_BINARY_DIR}/gzip/${nom}.gz)
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -E copy ${fichier} ${PROJECT_BINARY_DIR}/gzip/${nom}
    COMMAND ${CHAT_SOURIS_GZIP} -9nf ${PROJECT_BINARY_DIR}/gzip/${nom}
    DEPENDS ${fichier} VERBATIM)
  add_custom_target(gzip_${nom} ALL DEPENDS ${sortie})
  install(FILES ${sortie} DESTINATION ${dossier})
endfunction()

installer_gzip(${PROJECT_SOURCE_DIR}/man/chat_souris.6 ${CMAKE_INSTALL_MANDIR}/man6)
installer_gzip(${PROJECT_SOURCE_DIR}/man/verifier_labyrinthe.1 ${CMAKE_INSTALL_MANDIR}/man1)
installer_gzip(${PROJECT_SOURCE_DIR}/man/generer_labyrinthe.1 ${CMAKE_INSTALL_MANDIR}/man1)
installer_gzip(${PROJECT_SOURCE_DIR}/paquets/changelog.Debian ${CHAT_SOURIS_DOCUMENTS})
install(FILES paquets/copyright DESTINATION ${CHAT_SOURIS_DOCUMENTS})
