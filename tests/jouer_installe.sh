#!/bin/sh
# The game as a player installed it finds its own labyrinths from any folder:
# laby2.txt named alone in an empty folder gives the very bytes it gives in
# the labyrinths' own folder; a name with a folder part, or one found
# nowhere, is asked again. The end of the answers ends the game, status 0.
#   jouer_installe.sh GAME LABYRINTH_FOLDER    (both absolute paths)
. "$(dirname "$0")/prologue.sh"
jeu=$1
donnees=$2
mkdir "$dossier/vide"
echec=0

# Plays the answers (printf's format) in the folder, output to the file.
jouer() {
  (cd "$1" && printf "$2" | $lanceur "$jeu" >"$3")
  statut=$?
  [ "$statut" = 0 ] || { echo "game in $1 answering '$2': status $statut"; echec=1; }
}

jouer "$donnees" 'c\nlaby2.txt\n' "$dossier/chez_eux"
jouer "$dossier/vide" 'c\nlaby2.txt\n' "$dossier/ailleurs"
grep -q '(TRUE 5 FALSE)' "$dossier/chez_eux" ||
  { echo "laby2.txt not listed in its folder"; echec=1; }
cmp "$dossier/chez_eux" "$dossier/ailleurs" ||
  { echo "laby2.txt from another folder: other bytes"; echec=1; }

question='Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n'
printf '%s\r\n\r\n%s' '------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------' \
  'Voulez vous commencer une partie(C) ou quitter(Q): ' >"$dossier/attendu"
printf "$question$question$question\r\n" >>"$dossier/attendu"
jouer "$dossier/vide" 'c\n./laby2.txt\nabsent.txt\n' "$dossier/refus"
cmp "$dossier/attendu" "$dossier/refus" ||
  { echo "a name with a folder, or found nowhere, was not asked again"; echec=1; }
exit $echec
