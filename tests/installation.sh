#!/bin/sh
# Installs into a fresh prefix and plays from there: the game in games/, the
# checker and the maker in bin/, the pages in man6 and man1, the labyrinths
# as they are with their pictures.
#   installation.sh CMAKE BUILD_FOLDER SOURCE_FOLDER [EXECUTABLE_SUFFIX]
# CHAT_SOURIS_LANCEUR, when set, is a command the programs are run under.
set -u
lanceur=${CHAT_SOURIS_LANCEUR:-}
cmake=$1
construction=$2
source=$3
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
"$cmake" --install "$construction" --prefix "$prefixe" >/dev/null || exit 1
echec=0
# The programs' file names end in .exe on Windows.
exe=${4:-}
for fichier in games/chat_souris$exe bin/verifier_labyrinthe$exe share/man/man6/chat_souris.6 \
               share/man/man1/verifier_labyrinthe.1 bin/generer_labyrinthe$exe \
               share/man/man1/generer_labyrinthe.1; do
  [ -f "$prefixe/$fichier" ] || { echo "missing: $fichier"; echec=1; }
done
donnees=$prefixe/share/games/chat_souris/labyrinthes
for laby in "$source"/labyrinthes/*.txt; do
  nom=$(basename "$laby")
  cmp "$laby" "$donnees/$nom" || echec=1
  cmp "${laby%.txt}.png" "$donnees/${nom%.txt}.png" || echec=1
  $lanceur "$prefixe/bin/verifier_labyrinthe$exe" "$donnees/$nom" >/dev/null ||
    { echo "installed checker on $nom: status $?"; echec=1; }
done
# The installed maker writes a labyrinth the installed checker finds nothing in.
$lanceur "$prefixe/bin/generer_labyrinthe$exe" --graine 7 "$prefixe/nouveau.txt" &&
  $lanceur "$prefixe/bin/verifier_labyrinthe$exe" "$prefixe/nouveau.txt" >/dev/null ||
  { echo "installed maker and checker: status $?"; echec=1; }
# The installed game plays an installed labyrinth named by its full path; the
# end of its answers, at the level question, ends it with status 0.
sortie=$(printf 'c\n%s\n' "$donnees/laby1.txt" | $lanceur "$prefixe/games/chat_souris$exe")
statut=$?
[ "$statut" = 0 ] || { echo "installed game: status $statut"; echec=1; }
echo "$sortie" | grep -q '(TRUE 5 FALSE)' || { echo "installed game listed no flap:"; echo "$sortie"; echec=1; }
exit $echec
