#!/bin/sh
# The Debian package: its fields, its files, what lintian says of it (no
# error), apt's simulated install, then a real install with dpkg into a
# throw-away root, the game played from there, and its removal.
#   paquet_deb.sh SOURCE_FOLDER VERSION FILE.deb
#   paquet_deb.sh SOURCE_FOLDER VERSION --cpack CPACK BUILD_FOLDER   (makes it first)
# Skipped (status 77) without Debian's tools; run as any user.
set -u
source=$1
version=$2
essai=$(mktemp -d)
trap 'rm -rf "$essai"' EXIT
for outil in dpkg dpkg-deb apt-get file gzip; do
  command -v $outil >/dev/null || { echo "skipped: $outil is missing (Debian's tools)"; exit 77; }
done
nom=chat-souris_$version-1_$(dpkg --print-architecture).deb
if [ "$3" = --cpack ] && ! command -v dpkg-shlibdeps >/dev/null; then
  echo "skipped: dpkg-shlibdeps is missing (package dpkg-dev)"
  exit 77
fi
. "$(dirname "$0")/paquet_commun.sh"
shift 2
prendre_paquet DEB "$nom" "$@"
echec=0

champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = chat-souris ] || { echo "Package: $(champ Package)"; echec=1; }
[ "$(champ Version)" = "$version-1" ] || { echo "Version: $(champ Version)"; echec=1; }
[ "$(champ Section)" = games ] || { echo "Section: $(champ Section)"; echec=1; }
champ Maintainer | grep -q '^les auteurs du jeu du chat et de la souris <[^ @]*@[^ @]*>$' ||
  { echo "Maintainer: $(champ Maintainer)"; echec=1; }
champ Depends | grep -q 'libc6 (>=' || { echo "Depends: $(champ Depends)"; echec=1; }
[ "$(champ Description | wc -l)" -gt 3 ] || { echo "no long description"; echec=1; }

# Every file the package holds, and nothing else.
{
  printf '%s\n' ./usr/games/chat_souris ./usr/bin/verifier_labyrinthe ./usr/bin/generer_labyrinthe \
    ./usr/share/man/man6/chat_souris.6.gz ./usr/share/man/man1/verifier_labyrinthe.1.gz \
    ./usr/share/man/man1/generer_labyrinthe.1.gz ./usr/share/doc/chat-souris/copyright \
    ./usr/share/doc/chat-souris/changelog.Debian.gz
  labyrinthes_attendus ./usr/share/games/chat_souris/labyrinthes
} | sort >"$essai/attendus"
dpkg-deb -c "$paquet" | awk '$1 !~ /^d/ { print $6 }' | sort >"$essai/fichiers"
diff "$essai/attendus" "$essai/fichiers" || { echo "other files in the package"; echec=1; }

dpkg-deb -x "$paquet" "$essai/contenu"
for programme in usr/games/chat_souris usr/bin/verifier_labyrinthe usr/bin/generer_labyrinthe; do
  file -b "$essai/contenu/$programme" | grep -q ', stripped' ||
    { echo "not stripped: $programme"; echec=1; }
done
gzip -dc "$essai/contenu/usr/share/doc/chat-souris/changelog.Debian.gz" | head -n 1 |
  grep -q "^chat-souris ($version-1) " || { echo "changelog.Debian is not of $version-1"; echec=1; }
cmp "$source/paquets/copyright" "$essai/contenu/usr/share/doc/chat-souris/copyright" || echec=1

if command -v lintian >/dev/null; then
  lintian --fail-on error "$paquet" || { echo "lintian found errors"; echec=1; }
else
  echo "lintian not run: it is missing (package lintian)"
fi

apt-get install --simulate "$(cd "$(dirname "$paquet")" && pwd)/$nom" >"$essai/apt" 2>&1 ||
  { cat "$essai/apt"; echo "apt-get install --simulate failed"; echec=1; }

# The throw-away root has no libc: its dependencies are forced, and the game
# runs there with this system's.
racine=$essai/racine
mkdir -p "$racine/var/lib/dpkg/info" "$racine/var/lib/dpkg/updates"
: >"$racine/var/lib/dpkg/status"
dpkg_racine() {
  dpkg --root="$racine" --log="$essai/dpkg.log" --force-not-root --force-depends "$@" \
    >"$essai/dpkg" 2>&1 || { cat "$essai/dpkg"; echo "dpkg $*: failed"; echec=1; }
}
dpkg_racine --install "$paquet"
sh "$(dirname "$0")/jouer_installe.sh" "$racine/usr/games/chat_souris" \
  "$racine/usr/share/games/chat_souris/labyrinthes" || echec=1
dpkg_racine --remove chat-souris
restes=$(find "$racine/usr" ! -type d 2>/dev/null)
[ -z "$restes" ] || { echo "left after removal: $restes"; echec=1; }
exit $echec
