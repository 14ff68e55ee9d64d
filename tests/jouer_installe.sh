#!/bin/sh
# The game as a player installed it finds its own labyrinths from any folder:
# laby2.txt named alone in an empty folder gives the very bytes it gives in
# the labyrinths' own folder; a name with a folder part, or one found
# nowhere, is asked again. The end of the answers ends the game, status 0.
#   jouer_installe.sh GAME LABYRINTH_FOLDER    (both absolute paths)
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under.
set -u
lanceur=${CHAT_SOURIS_LANCEUR:-}
jeu=$1
donnees=$2
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
mkdir "$essai/vide"
echec=0

# Plays the answers (printf's format) in the folder, output to the file.
jouer() {
  (cd "$1" && printf "$2" | $lanceur "$jeu" >"$3")
  statut=$?
  [ "$statut" = 0 ] || { echo "game in $1 answering '$2': status $statut"; echec=1; }
}

jouer "$donnees" 'c\nlaby2.txt\n' "$essai/chez_eux"
jouer "$essai/vide" 'c\nlaby2.txt\n' "$essai/ailleurs"
grep -q '(TRUE 5 FALSE)' "$essai/chez_eux" ||
  { echo "laby2.txt not listed in its folder"; echec=1; }
cmp "$essai/chez_eux" "$essai/ailleurs" ||
  { echo "laby2.txt from another folder: other bytes"; echec=1; }

question='Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n'
printf '%s\r\n\r\n%s' '------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------' \
  'Voulez vous commencer une partie(C) ou quitter(Q): ' >"$essai/attendu"
printf "$question$question$question\r\n" >>"$essai/attendu"
jouer "$essai/vide" 'c\n./laby2.txt\nabsent.txt\n' "$essai/refus"
cmp "$essai/attendu" "$essai/refus" ||
  { echo "a name with a folder, or found nowhere, was not asked again"; echec=1; }
exit $echec
