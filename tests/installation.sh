#!/bin/sh
# Installs into a fresh prefix, plays from there, then removes it with the
# uninstall target. On Linux, as Debian lays out its games: the three
# programs in games/, their pages in man6, naming the labyrinths' folder
# under this prefix, NEWS and LICENSE in share/doc/chat-souris, the
# labyrinths with their pictures in share/games/chat_souris/labyrinthes. On
# Windows (programs ending in .exe) all of it flat in one folder, as the zip
# holds it: the programs, labyrinthes/, manuel/ in HTML, LISEZMOI.txt and
# LICENSE in CR LF.
#   installation.sh CMAKE BUILD_FOLDER SOURCE_FOLDER CONFIGURED_LABYRINTH_FOLDER [EXECUTABLE_SUFFIX]
# CONFIGURED_LABYRINTH_FOLDER is the one the build's pages name.
. "$(dirname "$0")/prologue.sh"
cmake=$1
construction=$2
source=$3
configure=$4
exe=${5:-}
prefixe=$dossier/prefixe
mkdir "$prefixe" || exit 1
. "$essais/installation_commun.sh"
installer "$prefixe"
echec=0

# The installed file is this one.
pareil() {
  if [ -f "$prefixe/$2" ]; then
    cmp "$1" "$prefixe/$2" || echec=1
  else
    echo "missing: $2"
    echec=1
  fi
}

if [ "$exe" = .exe ]; then
  jeux=.
  donnees=labyrinthes
  pareil "$source/paquets/LISEZMOI.txt" LISEZMOI.txt
  sed 's/$/\r/' "$source/LICENSE" >"$dossier/licence"
  pareil "$dossier/licence" LICENSE
  if command -v mandoc >/dev/null; then
    for page in chat_souris verifier_labyrinthe generer_labyrinthe; do
      [ -s "$prefixe/manuel/$page.html" ] || { echo "missing: manuel/$page.html"; echec=1; }
    done
  else
    echo "manuel/ not checked: mandoc is missing (package mandoc)"
  fi
else
  jeux=games
  donnees=share/games/chat_souris/labyrinthes
  for page in chat_souris verifier_labyrinthe generer_labyrinthe; do
    sed "s|$configure|$prefixe/$donnees|g" "$construction/man/$page.6" >"$dossier/page"
    pareil "$dossier/page" "share/man/man6/$page.6"
  done
  grep -q "^\.I $prefixe/$donnees\$" "$prefixe/share/man/man6/chat_souris.6" ||
    { echo "chat_souris.6 does not name $prefixe/$donnees"; echec=1; }
  pareil "$source/NEWS" share/doc/chat-souris/NEWS
  pareil "$source/LICENSE" share/doc/chat-souris/LICENSE
fi
for programme in chat_souris verifier_labyrinthe generer_labyrinthe; do
  [ -f "$prefixe/$jeux/$programme$exe" ] || { echo "missing: $jeux/$programme$exe"; echec=1; }
done
for laby in "$source"/labyrinthes/*.txt; do
  nom=$(basename "$laby")
  pareil "$laby" "$donnees/$nom"
  pareil "${laby%.txt}.png" "$donnees/${nom%.txt}.png"
  $lanceur "$prefixe/$jeux/verifier_labyrinthe$exe" "$prefixe/$donnees/$nom" >/dev/null ||
    { echo "installed checker on $nom: status $?"; echec=1; }
done
# The installed maker writes a labyrinth the installed checker finds nothing in.
$lanceur "$prefixe/$jeux/generer_labyrinthe$exe" --graine 7 "$prefixe/nouveau.txt" &&
  $lanceur "$prefixe/$jeux/verifier_labyrinthe$exe" "$prefixe/nouveau.txt" >/dev/null ||
  { echo "installed maker and checker: status $?"; echec=1; }
rm -f "$prefixe/nouveau.txt"
sh "$essais/jouer_installe.sh" "$prefixe/$jeux/chat_souris$exe" "$prefixe/$donnees" || echec=1

# Removed, the install leaves no file and none of the game's folders; the
# prefix's own folders stay, with what else they hold.
mkdir -p "$prefixe/share/games/autre"
: >"$prefixe/share/games/autre/garde"
desinstaller
restes=$(cd "$prefixe" && find . ! -type d ! -path ./share/games/autre/garde)
[ -z "$restes" ] || { echo "left after uninstall: $restes"; echec=1; }
[ -f "$prefixe/share/games/autre/garde" ] || { echo "uninstall removed another's file"; echec=1; }
if [ -n "$exe" ]; then
  propres=labyrinthes standards=.
else
  propres="share/games/chat_souris share/doc/chat-souris"
  standards="games share/games share/doc share/man/man6"
fi
for sous_dossier in $propres; do
  [ ! -d "$prefixe/$sous_dossier" ] || { echo "left after uninstall: $sous_dossier/"; echec=1; }
done
for sous_dossier in $standards; do
  [ -d "$prefixe/$sous_dossier" ] || { echo "uninstall removed $sous_dossier/"; echec=1; }
done

# A labyrinth of the player's own in the game's folder keeps that folder.
installer "$prefixe"
: >"$prefixe/$donnees/mien.txt"
desinstaller
restes=$(cd "$prefixe" && find . ! -type d ! -path ./share/games/autre/garde)
[ "$restes" = "./$donnees/mien.txt" ] || { echo "uninstall beside a player's file left: $restes"; echec=1; }
exit $echec
