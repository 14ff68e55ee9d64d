#!/bin/sh
# Installs into a fresh prefix and plays from there. On Linux, as Debian lays
# out its games: the game in games/, the tools in bin/, the pages in man6 and
# man1, the copyright and changelog in share/doc/chat-souris, the labyrinths
# with their pictures in share/games/chat_souris/labyrinthes. On Windows
# (programs ending in .exe) all of it flat in one folder, as the zip holds it:
# the programs, labyrinthes/, LISEZMOI.txt and LICENSE.
#   installation.sh CMAKE BUILD_FOLDER SOURCE_FOLDER [EXECUTABLE_SUFFIX]
# CHAT_SOURIS_LANCEUR, when set, is a command the programs are run under.
set -u
lanceur=${CHAT_SOURIS_LANCEUR:-}
cmake=$1
construction=$2
source=$3
exe=${4:-}
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
"$cmake" --install "$construction" --prefix "$prefixe" >/dev/null || exit 1
echec=0

# The installed file is the source's; a page may be gzipped.
pareil() {
  if [ -f "$prefixe/$2.gz" ]; then
    gzip -dc "$prefixe/$2.gz" | cmp - "$1" || echec=1
  elif [ -f "$prefixe/$2" ]; then
    cmp "$1" "$prefixe/$2" || echec=1
  else
    echo "missing: $2"
    echec=1
  fi
}

if [ "$exe" = .exe ]; then
  jeu=chat_souris.exe
  outils=.
  donnees=labyrinthes
  pareil "$source/paquets/LISEZMOI.txt" LISEZMOI.txt
  pareil "$source/LICENSE" LICENSE
else
  jeu=games/chat_souris
  outils=bin
  donnees=share/games/chat_souris/labyrinthes
  pareil "$source/man/chat_souris.6" share/man/man6/chat_souris.6
  pareil "$source/man/verifier_labyrinthe.1" share/man/man1/verifier_labyrinthe.1
  pareil "$source/man/generer_labyrinthe.1" share/man/man1/generer_labyrinthe.1
  pareil "$source/paquets/copyright" share/doc/chat-souris/copyright
  pareil "$source/paquets/changelog.Debian" share/doc/chat-souris/changelog.Debian
fi
for fichier in "$jeu" "$outils/verifier_labyrinthe$exe" "$outils/generer_labyrinthe$exe"; do
  [ -f "$prefixe/$fichier" ] || { echo "missing: $fichier"; echec=1; }
done
for laby in "$source"/labyrinthes/*.txt; do
  nom=$(basename "$laby")
  pareil "$laby" "$donnees/$nom"
  pareil "${laby%.txt}.png" "$donnees/${nom%.txt}.png"
  $lanceur "$prefixe/$outils/verifier_labyrinthe$exe" "$prefixe/$donnees/$nom" >/dev/null ||
    { echo "installed checker on $nom: status $?"; echec=1; }
done
# The installed maker writes a labyrinth the installed checker finds nothing in.
$lanceur "$prefixe/$outils/generer_labyrinthe$exe" --graine 7 "$prefixe/nouveau.txt" &&
  $lanceur "$prefixe/$outils/verifier_labyrinthe$exe" "$prefixe/nouveau.txt" >/dev/null ||
  { echo "installed maker and checker: status $?"; echec=1; }
sh "$(dirname "$0")/jouer_installe.sh" "$prefixe/$jeu" "$prefixe/$donnees" || echec=1
exit $echec
