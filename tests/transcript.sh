#!/bin/sh
# Plays one recorded case of the game and compares it byte for byte.
#   transcript.sh CASE_FOLDER GAME STEPPING_GAME
# The game runs in the case's folder, so the labyrinth files kept there can be
# named in the answers. The folder holds:
#   reponses   the player's answers, fed as standard input (absent: /dev/null)
#   arguments  optional: the game's command line, e.g. --graine 3, which fixes
#              the draws (the mouse's room, the food)
#   horloge    optional: the word "pas", to run STEPPING_GAME, the game built
#              with a clock that moves 15 s at each reading, instead of GAME
#   attendu    every byte the game must write
#   statut     the exit status it must end with
#   erreurs    optional: every byte it must write on the error output (none
#              when absent)
# Nothing else steers a run: the same case writes the same bytes on every run.
# ENREGISTRER=1 writes attendu and statut from the run instead of comparing
# (see comparer.sh).
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under, e.g.
# "valgrind --error-exitcode=99 --leak-check=full --quiet" (see CONTRIBUTING.md).
. "$(dirname "$0")/prologue.sh"
cas=$1
jeu=$(absolu "$2")
jeu_pas=$(absolu "$3")
cd "$cas" || exit 1
if [ -f horloge ]; then
  if [ "$(cat horloge)" != pas ]; then
    echo "horloge holds \"$(cat horloge)\"; the one clock a case may name is \"pas\""
    exit 1
  fi
  jeu=$jeu_pas
fi
entree=reponses
[ -f reponses ] || entree=/dev/null

# The report names the program file (chat_souris.exe on Windows): a case
# recorded with the game's own name is compared under the name of the one run.
attendu=attendu
nom=$(basename "$jeu")
if [ "$nom" != chat_souris ] && [ -f attendu ]; then
  LC_ALL=C sed "s/ dans le module chat_souris / dans le module $nom /" attendu >"$dossier/attendu"
  attendu=$dossier/attendu
fi

# The arguments are words split at blanks, never file patterns.
set -f
set -- $(cat arguments 2>/dev/null)
set +f
$lanceur "$jeu" "$@" <"$entree" >"$dossier/sortie" 2>"$dossier/erreurs"
statut=$?

enregistrer_ou_comparer "$dossier/sortie" "$statut" "$dossier/erreurs" "$attendu"
