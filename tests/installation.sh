#!/bin/sh
# Installs into a fresh prefix and plays from there: the game in games/, the
# checker in bin/, the pages in man6 and man1, the labyrinths as they are.
#   installation.sh CMAKE BUILD_FOLDER SOURCE_FOLDER
set -u
cmake=$1
construction=$2
source=$3
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
"$cmake" --install "$construction" --prefix "$prefixe" >/dev/null || exit 1
echec=0
for fichier in games/chat_souris bin/verifier_labyrinthe share/man/man6/chat_souris.6 \
               share/man/man1/verifier_labyrinthe.1; do
  [ -f "$prefixe/$fichier" ] || { echo "missing: $fichier"; echec=1; }
done
donnees=$prefixe/share/games/chat_souris/labyrinthes
for laby in "$source"/labyrinthes/*.txt; do
  nom=$(basename "$laby")
  cmp "$laby" "$donnees/$nom" || echec=1
  "$prefixe/bin/verifier_labyrinthe" "$donnees/$nom" >/dev/null ||
    { echo "installed checker on $nom: status $?"; echec=1; }
done
# The installed game plays an installed labyrinth named by its full path; the
# end of its answers, at the level question, ends it with status 0.
sortie=$(printf 'c\n%s\n' "$donnees/laby1.txt" | "$prefixe/games/chat_souris")
statut=$?
[ "$statut" = 0 ] || { echo "installed game: status $statut"; echec=1; }
echo "$sortie" | grep -q '(TRUE 5 FALSE)' || { echo "installed game listed no flap:"; echo "$sortie"; echec=1; }
exit $echec
