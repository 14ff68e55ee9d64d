#!/bin/sh
# The Windows zip: the three programs, labyrinthes/ with the labyrinths and
# their pictures, manuel/ with the three manual pages in HTML, LISEZMOI.txt
# naming them and LICENSE, both in CR LF, nothing else and no folder above
# them; unpacked into a folder named past Latin-1, as players' folders are,
# the game plays its labyrinths from another folder, and on a console under
# wine the three programs find their files there.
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

deballe="$dossier/Jeux d’été – Michał"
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
# What a Windows player types, in the pages and LISEZMOI: Ctrl-Z then Enter
# ends the input (no Ctrl-D, no fg), no sed in the advice, and a name typed
# at the game's question holds letters of Latin-1 only.
en_ligne() { tr -s ' \r\n' '   ' <"$1"; }
case $(en_ligne "$deballe/manuel/chat_souris.html") in
  *"Ctrl-Z puis Entr&#x00E9;e dans une console"*"pas &#x0153;, pas &#x20AC;"*) ;;
  *) echo "chat_souris.html: no Ctrl-Z then Enter, or no limit of a typed name"; echec=1 ;;
esac
case $(en_ligne "$deballe/manuel/chat_souris.html") in
  *Ctrl-D* | *"<b>fg</b>"*) echo "chat_souris.html: a Linux terminal's keys"; echec=1 ;;
esac
case $(en_ligne "$deballe/manuel/verifier_labyrinthe.html") in
  *"sed -i"*) echo "verifier_labyrinthe.html: sed in the advice"; echec=1 ;;
esac
texte=$(en_ligne "$lisezmoi")
for phrase in "Ctrl-Z puis Entrée termine l'entrée" "(é, è, à, ç ; pas œ, pas €)" \
  "en tapant son nom après C" "déposez-le sur verifier_labyrinthe.exe" \
  ".\\verifier_labyrinthe.exe"; do
  case $texte in
    *"$phrase"*) ;;
    *) echo "LISEZMOI.txt does not say: $phrase"; echec=1 ;;
  esac
done
sh "$essais/jouer_installe.sh" "$deballe/chat_souris.exe" "$deballe/labyrinthes" || echec=1

# On a console under wine, each program started from the folder by cmd,
# with a temporary folder named past Latin-1 too (TMP and TEMP, which
# Windows reads in that order, set there: an exported one does not reach a
# program under wine), is typed or given what
# console_windows.py is told: the game finds laby2.txt beside it, and a
# name of 300 characters, then ends at Ctrl-Z and Enter; the maker writes
# to standard output through its temporary file; the checker names a file
# of a name past Latin-1 as typed.
[ -n "${CHAT_SOURIS_LANCEUR:-}" ] || exit $echec
# The fatal report names the program file in the game's Latin-1, a
# character outside it a ?.
cp "$deballe/chat_souris.exe" "$deballe/chat_Michał.exe" || exit 1
printf 'c\r\nlaby2.txt\r\nF\r\n\r\nabc\r\n' >"$dossier/faute"
# shellcheck disable=SC2086 # the launcher is words
(cd "$deballe" && $CHAT_SOURIS_LANCEUR "$deballe/chat_Michał.exe" <"$dossier/faute") |
  LC_ALL=C grep -aq 'Exception EInOutError dans le module chat_Micha?\.exe ' ||
  { echo "the fatal report does not name chat_Micha?.exe"; echec=1; }
provisoire="$dossier/Temp Michał œ"
mkdir "$provisoire" || exit 1
temp=Z:$(printf '%s' "$provisoire" | tr / '\\')
long=labyrinthes\\$(printf '%150s' | tr ' ' a)\\$(printf '%133s' | tr ' ' b).txt
[ ${#long} = 300 ] || { echo "the long name has ${#long} characters"; exit 1; }
mkdir "$deballe/labyrinthes/$(printf '%150s' | tr ' ' a)" || exit 1
cp "$deballe/labyrinthes/laby2.txt" "$deballe/$(printf '%s' "$long" | tr '\\' /)" || exit 1
cp "$deballe/labyrinthes/laby2.txt" "$deballe/labyrinthes/cœur_Michał.txt" || exit 1
laby2='vous pouvez passer de la salle 0 a la salle 1 par une chatiere'
fin=$(printf '\032')
# console ATTENDU SAISIE COMMAND: one run of console_windows.py.
console() {
  python3 "$essais/console_windows.py" "$deballe" "$1" "$2" cmd /c "set TMP=$temp&& set TEMP=$temp&& $3"
  case $? in
    0 | 77) ;;
    *) printf 'on a console: %s\n' "$3"; echec=1 ;;
  esac
}
console "Entrer le nom|$laby2" "c\\nlaby2.txt\\nF\\n\\n$fin\\n" chat_souris.exe
console "Entrer le nom|$laby2" "c\\n$long\\nF\\n\\n$fin\\n" chat_souris.exe
console '3\n1 2\n2\n0 1\n\n0\n\n' - "generer_labyrinthe.exe --salles 3 --graine 1"
console 'labyrinthes\cœur_Michał.txt: 4 salles' - 'verifier_labyrinthe.exe labyrinthes\cœur_Michał.txt'
exit $echec
