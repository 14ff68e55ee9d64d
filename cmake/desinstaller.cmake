# Removes what `cmake --install` put in place, as install_manifest.txt lists
# it, then the game's own folders left empty, and no other folder: the
# prefix's bin/, games/, share/ and the rest stay as they are.
#   cmake -DMANIFESTE=FILE -DDOSSIERS_PROPRES="A;B" -P desinstaller.cmake
# DOSSIERS_PROPRES: the game's own folders, relative to the prefix, the
# deepest first.
if(NOT EXISTS "${MANIFESTE}")
  message(FATAL_ERROR "Nothing to remove: ${MANIFESTE} is missing (install first)")
endif()
file(STRINGS "${MANIFESTE}" fichiers)
set(dossiers "")
foreach(fichier IN LISTS fichiers)
  if(EXISTS "${fichier}" OR IS_SYMLINK "${fichier}")
    message(STATUS "Removing: ${fichier}")
    file(REMOVE "${fichier}")
  endif()
  # A folder of the game holding this file: its prefix is what comes before.
  foreach(propre IN LISTS DOSSIERS_PROPRES)
    string(FIND "${fichier}" "/${propre}/" position REVERSE)
    if(position GREATER_EQUAL 0)
      string(SUBSTRING "${fichier}" 0 ${position} prefixe)
      foreach(dossier IN LISTS DOSSIERS_PROPRES)
        list(APPEND dossiers "${prefixe}/${dossier}")
      endforeach()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES dossiers)
foreach(dossier IN LISTS dossiers)
  file(GLOB reste "${dossier}/*" "${dossier}/.*")
  if(IS_DIRECTORY "${dossier}" AND NOT IS_SYMLINK "${dossier}" AND NOT reste)
    message(STATUS "Removing: ${dossier}")
    file(REMOVE_RECURSE "${dossier}")
  endif()
endforeach()
