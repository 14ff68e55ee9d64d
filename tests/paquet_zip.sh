#!/bin/sh
# The Windows zip: the three programs, labyrinthes/ with the labyrinths and
# their pictures, LISEZMOI.txt (CR LF) and LICENSE, nothing else and no folder
# above them; unpacked, the game plays its labyrinths from another folder.
#   paquet_zip.sh SOURCE_FOLDER VERSION FILE.zip
#   paquet_zip.sh SOURCE_FOLDER VERSION --cpack CPACK BUILD_FOLDER   (makes it first)
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under (wine).
set -u
source=$1
version=$2
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
command -v unzip >/dev/null || { echo "skipped: unzip is missing (package unzip)"; exit 77; }
nom=chat_souris-$version-windows-x86_64.zip
. "$(dirname "$0")/paquet_commun.sh"
shift 2
prendre_paquet ZIP "$nom" "$@"
zip=$paquet
echec=0

{
  printf '%s\n' chat_souris.exe verifier_labyrinthe.exe generer_labyrinthe.exe LISEZMOI.txt LICENSE
  labyrinthes_attendus labyrinthes
} | sort >"$essai/attendus"
unzip -Z1 "$zip" | grep -v '/$' | sort >"$essai/fichiers"
diff "$essai/attendus" "$essai/fichiers" || { echo "other files in the zip"; echec=1; }

deballe=$essai/chat_souris
unzip -q "$zip" -d "$deballe" || exit 1
cmp "$source/paquets/LISEZMOI.txt" "$deballe/LISEZMOI.txt" || echec=1
cmp "$source/LICENSE" "$deballe/LICENSE" || echec=1
for laby in "$source"/labyrinthes/*.txt; do
  cmp "$laby" "$deballe/labyrinthes/$(basename "$laby")" || echec=1
  cmp "${laby%.txt}.png" "$deballe/labyrinthes/$(basename "${laby%.txt}").png" || echec=1
done
# Notepad and the console read LISEZMOI.txt: CR LF ends every line.
lisezmoi=$deballe/LISEZMOI.txt
if awk '!/\r$/ { faux = 1 } END { exit !faux }' "$lisezmoi" ||
   [ "$(tail -c 2 "$lisezmoi" | od -An -c | tr -d ' ')" != '\r\n' ]; then
  echo "LISEZMOI.txt: a line does not end in CR LF"
  echec=1
fi
sh "$(dirname "$0")/jouer_installe.sh" "$deballe/chat_souris.exe" "$deballe/labyrinthes" || echec=1
exit $echec
