#!/bin/sh
# The Windows zip: the three programs, labyrinthes/ with the labyrinths and
# their pictures, manuel/ with the three manual pages in HTML, LISEZMOI.txt
# naming them and LICENSE, both in CR LF, nothing else and no folder above
# them; unpacked, the game plays its labyrinths from another folder.
#   paquet_zip.sh SOURCE_FOLDER VERSION FILE.zip
#   paquet_zip.sh SOURCE_FOLDER VERSION --cpack CPACK BUILD_FOLDER   (makes it first)
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under (wine).
. "$(dirname "$0")/prologue.sh"
source=$1
version=$2
exiger unzip unzip
# Without mandoc the zip has no manual.
exiger mandoc mandoc
nom=chat_souris-$version-windows-x86_64.zip
. "$essais/paquet_commun.sh"
shift 2
prendre_paquet ZIP "$nom" "$@"
zip=$paquet
pages="chat_souris verifier_labyrinthe generer_labyrinthe"
echec=0

{
  printf '%s\n' chat_souris.exe verifier_labyrinthe.exe generer_labyrinthe.exe LISEZMOI.txt LICENSE
  for page in $pages; do
    printf 'manuel/%s.html\n' "$page"
  done
  labyrinthes_attendus labyrinthes
} | sort >"$dossier/attendus"
unzip -Z1 "$zip" | grep -v '/$' | sort >"$dossier/fichiers"
diff "$dossier/attendus" "$dossier/fichiers" || { echo "other files in the zip"; echec=1; }

deballe=$dossier/chat_souris
unzip -q "$zip" -d "$deballe" || exit 1
cmp "$source/paquets/LISEZMOI.txt" "$deballe/LISEZMOI.txt" || echec=1
sed 's/$/\r/' "$source/LICENSE" | cmp - "$deballe/LICENSE" || { echo "LICENSE is not in CR LF"; echec=1; }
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
# Each page in UTF-8 with its accents, naming the folder beside the .exe;
# LISEZMOI names each page.
for page in $pages; do
  html=$deballe/manuel/$page.html
  grep -q '<meta charset="utf-8"/>' "$html" || { echo "$page.html: no charset"; echec=1; }
  iconv -f UTF-8 -t UTF-8 "$html" >/dev/null 2>&1 || { echo "$page.html: not UTF-8"; echec=1; }
  grep -q 'fen&#x00EA;tre' "$html" || { echo "$page.html: no accent"; echec=1; }
  grep -q "manuel\\\\$page.html" "$lisezmoi" || { echo "LISEZMOI.txt does not name manuel\\$page.html"; echec=1; }
done
grep -q 'chat_souris.exe' "$deballe/manuel/chat_souris.html" &&
  ! grep -q '/share/games' "$deballe/manuel/chat_souris.html" ||
  { echo "chat_souris.html does not name the folder beside chat_souris.exe"; echec=1; }
sh "$essais/jouer_installe.sh" "$deballe/chat_souris.exe" "$deballe/labyrinthes" || echec=1
exit $echec
