#!/bin/sh
# Plays one recorded case of the game and compares it byte for byte.
#   transcript.sh CASE_FOLDER GAME STEPPING_GAME [SYSTEM]
# The game runs in a copy of the case's folder, so the labyrinth files and
# folders kept there can be named in the answers; it must leave them as they
# were (no file made, changed or removed). The folder holds:
#   reponses         the player's answers, fed as standard input (absent:
#                    /dev/null)
#   arguments        optional: the game's command line, one word a line (see
#                    avec_arguments, prologue.sh), e.g. --graine then 3, which
#                    fixes the draws (the mouse's room, the food)
#   horloge          optional: the word "pas", to run STEPPING_GAME, the game
#                    built with a clock that moves 15 s at each reading,
#                    instead of GAME
#   attendu          every byte the game must write
#   statut           the exit status it must end with
#   erreurs          optional: every byte it must write on the error output
#                    (none when absent)
#   sortie           optional: the file standard output goes to instead, such
#                    as /dev/full (skipped where it cannot be written), or -
#                    for a closed standard output
#   linux_seulement  optional: why the case runs on Linux only (SYSTEM,
#                    CMake's name of the system the game is built for, Linux
#                    by default)
# Nothing else steers a run: the same case writes the same bytes on every run.
# ENREGISTRER=1 writes attendu and statut from the run instead of comparing
# (see comparer.sh).
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under, e.g.
# "valgrind --error-exitcode=99 --leak-check=full --quiet" (see CONTRIBUTING.md).
. "$(dirname "$0")/prologue.sh"
cas=$(cd "$1" && pwd) || exit 1
jeu=$(absolu "$2")
jeu_pas=$(absolu "$3")
cd "$cas" || exit 1
[ -f linux_seulement ] && seulement_sous_linux "${4:-Linux}" "$(cat linux_seulement)"
if [ -f horloge ]; then
  if [ "$(cat horloge)" != pas ]; then
    echo "horloge holds \"$(cat horloge)\"; the one clock a case may name is \"pas\""
    exit 1
  fi
  jeu=$jeu_pas
fi
entree=/dev/null
[ -f reponses ] && entree=$cas/reponses
sortie_du_cas "$cas"

# The report names the program file (chat_souris.exe on Windows): a case
# recorded with the game's own name is compared under the name of the one run.
attendu=attendu
nom=$(basename "$jeu")
if [ "$nom" != chat_souris ] && [ -f attendu ]; then
  LC_ALL=C sed "s/ dans le module chat_souris / dans le module $nom /" attendu >"$dossier/attendu"
  attendu=$dossier/attendu
fi

cp -R "$cas/." "$dossier/essai" || exit 1
lancer_le_cas "$cas" "$entree" "$jeu"
diff -rq "$cas" "$dossier/essai" || { echo "the game changed the files of its folder"; exit 1; }

enregistrer_ou_comparer "$dossier/sortie" "$statut" "$dossier/erreurs" "$attendu"
