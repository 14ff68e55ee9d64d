#!/bin/sh
# The game sets up a game on labyrinths the maker writes: for each seed, the
# game, answered c, the file's name, F and an empty line, lists n rows of
# the matrix, asks for the level, and ends with status 0 at the end of its
# answers.
#   generateur_jouable.sh MAKER GAME ROOMS SEEDS
. "$(dirname "$0")/prologue.sh"
generateur=$1
jeu=$2
salles=$3
graines=$4
echec=0
graine=1
while [ "$graine" -le "$graines" ]; do
  laby=$dossier/laby.txt
  rm -f "$laby"
  $lanceur "$generateur" --salles "$salles" --graine "$graine" "$laby" ||
    { echo "graine $graine: the maker ended with status $?"; exit 1; }
  printf 'c\n%s\nF\n\n' "$laby" | $lanceur "$jeu" >"$dossier/sortie"
  statut=$?
  if [ "$statut" != 0 ]; then
    echo "graine $graine: the game ended with status $statut, its last lines:"
    tr -d '\r' <"$dossier/sortie" | tail -n 3
    echec=1
  fi
  # The rows listed after the file question, then the line that follows them.
  suite=$(tr -d '\r' <"$dossier/sortie" | awk '
    liste && /^\(/ { lignes++; next }
    liste { print lignes + 0; print; exit }
    /Entrer le nom du fichier/ { liste = 1 }')
  attendu=$(printf '%s\n%s' "$salles" "veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)")
  case $suite in
    "$attendu"*) ;;
    *) echo "graine $graine: expected $salles rows, then the level question; got:"; echo "$suite"; echec=1 ;;
  esac
  graine=$((graine + 1))
done
exit $echec
