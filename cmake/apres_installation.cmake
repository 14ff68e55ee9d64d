# The last of the install rules, once every file is in place (stripped,
# its pages configured): each file this install wrote goes into the
# build's record with its real place and its SHA-256, in place of the line
# an earlier install wrote for the same place, beside those of other
# prefixes and other staging folders. The uninstall target then removes
# these files only, and only while they still hold these bytes.
#
# Set before including this file: CHAT_SOURIS_REGISTRE, the record.
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/registre_installation.cmake")
if(DEFINED ENV{CHAT_SOURIS_A_BLANC} OR NOT installation_de_la_construction)
  return()
endif()
lire_registre("${CHAT_SOURIS_REGISTRE}" places sommes)
foreach(chemin IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  place_reelle("${chemin}" place)
  file(SHA256 "${place}" somme)
  list(FIND places "${place}" rang)
  if(rang GREATER_EQUAL 0)
    list(REMOVE_AT places ${rang})
    list(REMOVE_AT sommes ${rang})
  endif()
  list(APPEND places "${place}")
  list(APPEND sommes "${somme}")
endforeach()
ecrire_registre("${CHAT_SOURIS_REGISTRE}" "${places}" "${sommes}")
