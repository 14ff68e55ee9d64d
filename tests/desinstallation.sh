#!/bin/sh
# The uninstall target removes what this build installed and nothing else,
# from the build's record of its installs: a staged install (a relative
# DESTDIR, a relative --prefix) beside the same files put under the real
# prefix by another (a package), two prefixes, a file changed or removed
# since the install. Then, where dpkg-query is, an install over a file a
# package owns is refused before anything is written, a staging folder over
# the same prefix is not, and neither is a prefix that names the package's
# file only when read as a pattern (a stub package database, DPKG_ADMINDIR).
#   desinstallation.sh CMAKE BUILD_FOLDER LABYRINTH_FOLDER
# LABYRINTH_FOLDER: where the labyrinths go, relative to the prefix.
. "$(dirname "$0")/prologue.sh"
cmake=$1
construction=$(absolu "$2")
labyrinthes=$3
. "$essais/installation_commun.sh"
cd "$dossier" || exit 1
echec=0
# fichiers FOLDER: the files under FOLDER, one a line, sorted.
fichiers() { (cd "$1" 2>/dev/null && find . ! -type d | sort); }

# A staged install, then the same files put under the real prefix: only
# the staged ones go. The pages name the prefix made absolute.
installer reel etape
if [ -d "etape$dossier/reel/share/man/man6" ]; then
  grep -q "^\.I $dossier/reel/$labyrinthes\$" "etape$dossier/reel/share/man/man6/chat_souris.6" ||
    echouer "chat_souris.6 does not name $dossier/reel/$labyrinthes"
fi
cp -R "etape$dossier/reel" reel
fichiers reel >avant
desinstaller
[ -z "$(fichiers etape)" ] || echouer "left of the staged install: $(fichiers etape)"
fichiers reel | cmp -s avant - || echouer "the uninstall of a staged install took files of the real one"
rm -r reel etape

# Two prefixes, the first installed twice: one line a file, and both go.
installer un
installer deux
installer un
sha256sum -c --quiet "$registre" || echouer "the record's sums are not those of the files"
[ -z "$(cut -c 67- "$registre" | sort | uniq -d)" ] || echouer "places recorded twice"
[ "$(wc -l <"$registre")" -eq $(($(fichiers un | wc -l) * 2)) ] ||
  echouer "the record lists $(wc -l <"$registre") files"
desinstaller
[ -z "$(fichiers un)$(fichiers deux)" ] || echouer "left of two prefixes: $(fichiers un) $(fichiers deux)"

# A labyrinth changed and another removed since the install: both named
# with their reason, the changed one kept, both still listed.
installer p
echo >>"p/$labyrinthes/laby1.txt"
rm "p/$labyrinthes/laby2.txt"
desinstaller
grep -qF "$dossier/p/$labyrinthes/laby1.txt: it was changed since it was installed" sortie ||
  echouer "the changed labyrinth is not named: $(cat sortie)"
grep -qF "$dossier/p/$labyrinthes/laby2.txt: it is missing" sortie ||
  echouer "the missing labyrinth is not named: $(cat sortie)"
[ "$(fichiers p)" = "./$labyrinthes/laby1.txt" ] || echouer "left after a change: $(fichiers p)"
[ "$(cut -c 67- "$registre" | sort)" = "$(printf '%s\n' "$dossier/p/$labyrinthes/laby1.txt" \
  "$dossier/p/$labyrinthes/laby2.txt")" ] || echouer "the record after a change: $(cat "$registre")"
rm -r p "$registre"

if ! command -v dpkg-query >/dev/null; then
  echo "not checked: an install over a package's file (dpkg-query is missing, package dpkg)"
  exit $echec
fi
# A package database that holds one package, which owns laby1.txt under
# the prefix paqu[e]t (read as a pattern, that name matches paquet, not
# itself): the install there is refused, and writes nothing.
possede="$dossier/paqu[e]t/$labyrinthes/laby1.txt"
mkdir -p base/info base/updates "$(dirname "$possede")"
printf '%s\n' 'Package: jeu-voisin' 'Status: install ok installed' 'Version: 1' 'Architecture: all' \
  'Maintainer: x <x@example.org>' 'Description: a neighbour' >base/status
echo "$possede" >base/info/jeu-voisin.list
echo 'du paquet' >"$possede"
export DPKG_ADMINDIR="$dossier/base"
if DESTDIR='' "$cmake" --install "$construction" --prefix 'paqu[e]t' >sortie 2>&1; then
  echouer "an install over a package's file was not refused"
fi
grep -qF "$possede (package jeu-voisin)" sortie || echouer "the refusal names no package's file: $(cat sortie)"
[ "$(fichiers 'paqu[e]t')" = "./$labyrinthes/laby1.txt" ] && [ "$(cat "$possede")" = 'du paquet' ] ||
  echouer "the refused install wrote: $(fichiers 'paqu[e]t')"
[ ! -f "$registre" ] || echouer "the refused install was recorded"
# Staged over the same prefix, or into paqu*t, which matches paqu[e]t only
# as a pattern: installed.
installer 'paqu[e]t' etape
installer 'paqu*t'
desinstaller
[ -z "$(fichiers etape)$(fichiers 'paqu*t')" ] || echouer "left: $(fichiers etape) $(fichiers 'paqu*t')"
exit $echec
