# The first game of the game's manual page, made from a transcript case, so
# that the transcript test keeps it the game's own bytes: what the game
# wrote, each answer placed after the question that asked it and ended by
# a line end, as a terminal shows a game typed at it, laid out for groff.
#
# include() it for premiere_partie(CASE VARIABLE), or run it as a script:
#   cmake -DPAGE=PAGE.in -DSORTIE=PAGE -DCAS=CASE -P premiere_partie.cmake
# configures PAGE.in into PAGE, its @PREMIERE_PARTIE@ replaced by the game.

# The questions of the game that read an answer, each followed by how many:
# after the level the game waits for one more Enter.
set(CHAT_SOURIS_QUESTIONS
  "Voulez vous commencer une partie(C) ou quitter(Q): " 1
  "Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\n" 1
  "veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)" 2
  "choix : " 1
  "dans quelle salle voulez vous aller? : " 1
  "(quel dalle voulez vous actionee)? : " 1
  "combien de reserve souhaitez vous consomer? : " 1
  "combien de nouritures souhaitez vous stocker? : " 1)

# Where the first question of the game stands in texte from debut on, and
# how many answers it reads: -1 when none is left.
function(question_suivante texte debut place_var longueur_var reponses_var)
  string(SUBSTRING "${texte}" ${debut} -1 reste)
  set(place -1)
  list(LENGTH CHAT_SOURIS_QUESTIONS fin)
  math(EXPR derniere "${fin} - 2")
  foreach(i RANGE 0 ${derniere} 2)
    list(GET CHAT_SOURIS_QUESTIONS ${i} question)
    math(EXPR j "${i} + 1")
    list(GET CHAT_SOURIS_QUESTIONS ${j} nombre)
    string(FIND "${reste}" "${question}" trouve)
    if(trouve GREATER_EQUAL 0 AND (place EQUAL -1 OR trouve LESS place))
      set(place ${trouve})
      string(LENGTH "${question}" longueur)
      set(reponses ${nombre})
    endif()
  endforeach()
  if(place GREATER_EQUAL 0)
    math(EXPR place "${place} + ${debut}")
  endif()
  set(${place_var} ${place} PARENT_SCOPE)
  set(${longueur_var} ${longueur} PARENT_SCOPE)
  set(${reponses_var} ${reponses} PARENT_SCOPE)
endfunction()

# Sets variable to the case's game as groff shows it, in an example block.
function(premiere_partie cas variable)
  file(READ "${cas}/attendu" ecran)
  file(READ "${cas}/reponses" reponses)
  # Its bytes are the game's Latin-1; the page is UTF-8.
  if(ecran MATCHES "[^\r\n -~]")
    message(FATAL_ERROR "${cas}: the first game of the manual must be printable ASCII")
  endif()
  string(REPLACE "\r" "" ecran "${ecran}")
  string(REPLACE "\r" "" reponses "${reponses}")
  set(texte "")
  set(debut 0)
  while(NOT reponses STREQUAL "")
    question_suivante("${ecran}" ${debut} place longueur nombre)
    if(place EQUAL -1)
      message(FATAL_ERROR "${cas}: an answer is left with no question to ask it: ${reponses}")
    endif()
    math(EXPR apres "${place} + ${longueur} - ${debut}")
    string(SUBSTRING "${ecran}" ${debut} ${apres} morceau)
    string(APPEND texte "${morceau}")
    math(EXPR debut "${debut} + ${apres}")
    foreach(_ RANGE 1 ${nombre})
      string(FIND "${reponses}" "\n" ligne)
      if(ligne EQUAL -1)
        message(FATAL_ERROR "${cas}: its answers do not end with a line end")
      endif()
      string(SUBSTRING "${reponses}" 0 ${ligne} reponse)
      math(EXPR ligne "${ligne} + 1")
      string(SUBSTRING "${reponses}" ${ligne} -1 reponses)
      string(APPEND texte "${reponse}\n")
    endforeach()
  endwhile()
  string(SUBSTRING "${ecran}" ${debut} -1 reste)
  string(APPEND texte "${reste}")
  # For groff: a backslash and a minus as they are typed, no line taken for
  # a request, the blanks at the ends of lines left out.
  string(REPLACE "\\" "\\e" texte "${texte}")
  string(REPLACE "-" "\\-" texte "${texte}")
  string(REGEX REPLACE " +\n" "\n" texte "${texte}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" texte "${texte}")
  string(REGEX REPLACE "\n$" "" texte "${texte}")
  set(${variable} ".EX\n${texte}\n.EE" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  premiere_partie("${CAS}" PREMIERE_PARTIE)
  configure_file("${PAGE}" "${SORTIE}" @ONLY)
  # configure_file leaves a page that comes out the same as it was, older
  # than what it is made from, which the build would then make again each time.
  file(TOUCH_NOCREATE "${SORTIE}")
endif()
