# The record of what a build installed, which its uninstall target reads:
# BUILD/fichiers_installes.sha256, one line a file, "SHA256  PLACE" as
# sha256sum writes it (so `sha256sum -c` checks it too). PLACE is the
# file's real place: DESTDIR included and made absolute, so that a staged
# install and a real one under the same prefix are never taken for each
# other. Included by the install scripts and by desinstaller.cmake.

# lire_registre(FILE PLACES SUMS): the record's places and their SHA-256,
# two lists in the same order (empty when there is no record).
function(lire_registre registre places sommes)
  set(lues "")
  set(sommes_lues "")
  if(EXISTS "${registre}")
    file(STRINGS "${registre}" lignes)
    foreach(ligne IN LISTS lignes)
      if(ligne MATCHES "^([0-9a-f]+)  (.+)$")
        list(APPEND sommes_lues "${CMAKE_MATCH_1}")
        list(APPEND lues "${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endif()
  set(${places} "${lues}" PARENT_SCOPE)
  set(${sommes} "${sommes_lues}" PARENT_SCOPE)
endfunction()

# ecrire_registre(FILE PLACES SUMS): writes the record anew, or removes it
# when it lists nothing.
function(ecrire_registre registre places sommes)
  set(texte "")
  foreach(place somme IN ZIP_LISTS places sommes)
    string(APPEND texte "${somme}  ${place}\n")
  endforeach()
  if(texte STREQUAL "")
    file(REMOVE "${registre}")
  else()
    file(WRITE "${registre}" "${texte}")
  endif()
endfunction()

# Whether this is an install of the build's: cpack runs the install rules
# too, outside CMake's script mode, to put a package's files in a staging
# folder of the build, which the build's uninstall has no business with.
if(CMAKE_SCRIPT_MODE_FILE)
  set(installation_de_la_construction TRUE)
else()
  set(installation_de_la_construction FALSE)
endif()

# place_reelle(PATH VARIABLE): where an install's file under PATH (the
# prefix's path, as the install rules write it) really lands: under DESTDIR
# when it is set, a relative DESTDIR taken from the folder the install runs in.
function(place_reelle chemin variable)
  set(place "${chemin}")
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    set(place "$ENV{DESTDIR}/${chemin}")
  endif()
  cmake_path(ABSOLUTE_PATH place NORMALIZE)
  set(${variable} "${place}" PARENT_SCOPE)
endfunction()
