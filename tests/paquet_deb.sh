#!/bin/sh
# The Debian package: its fields, its files, Debian's hardening in its
# programs, what lintian says of it (no error and no warning but that of a
# first upload), apt's simulated install, then a real install with dpkg
# into a throw-away root, the game played from there, and its removal.
#   paquet_deb.sh SOURCE_FOLDER VERSION FILE.deb
#   paquet_deb.sh SOURCE_FOLDER VERSION --construire
# --construire first makes it with dpkg-buildpackage from a copy of the
# sources (without the suite, which the build running this test runs).
# Skipped (status 77) without Debian's tools; run as any user.
. "$(dirname "$0")/prologue.sh"
source=$1
version=$2
for outil_et_paquet in dpkg:dpkg dpkg-deb:dpkg apt-get:apt file:file gzip:gzip readelf:binutils; do
  exiger "${outil_et_paquet%:*}" "${outil_et_paquet#*:}"
done
architecture=$(dpkg --print-architecture)
nom=chat-souris_$version-1_$architecture.deb

# The sources as they are, committed or not, without build folders.
copier_sources() {
  mkdir "$1"
  if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source" ls-files -z -c -o --exclude-standard |
      tar -C "$source" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$1" -xf -
  else
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$1" -xf -
  fi
}

if [ "$3" = --construire ]; then
  exiger dpkg-buildpackage dpkg-dev
  exiger dh debhelper
  copier_sources "$dossier/chat-souris"
  (cd "$dossier/chat-souris" && DEB_BUILD_OPTIONS="nocheck parallel=4" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -us -uc -b) >"$dossier/construction" 2>&1 ||
    { tail -n 40 "$dossier/construction"; echo "dpkg-buildpackage failed"; exit 1; }
  paquet=$dossier/$nom
else
  paquet=$3
fi
[ -f "$paquet" ] || { echo "no package $paquet"; exit 1; }
[ "$(basename "$paquet")" = "$nom" ] || { echo "the package is not named $nom"; exit 1; }
. "$essais/paquet_commun.sh"
echec=0

champ() { dpkg-deb -f "$paquet" "$1"; }
[ "$(champ Package)" = chat-souris ] || { echo "Package: $(champ Package)"; echec=1; }
[ "$(champ Source)" = "" ] || [ "$(champ Source)" = chat-souris ] || { echo "Source: $(champ Source)"; echec=1; }
[ "$(champ Version)" = "$version-1" ] || { echo "Version: $(champ Version)"; echec=1; }
[ "$(champ Section)" = games ] || { echo "Section: $(champ Section)"; echec=1; }
champ Maintainer | grep -q '^les auteurs du jeu du chat et de la souris <[^ @]*@[^ @]*>$' ||
  { echo "Maintainer: $(champ Maintainer)"; echec=1; }
champ Depends | grep -q 'libc6 (>=' || { echo "Depends: $(champ Depends)"; echec=1; }
[ "$(champ Description | wc -l)" -gt 3 ] || { echo "no long description"; echec=1; }

# Every file the package holds, and nothing else.
programmes="chat_souris verifier_labyrinthe generer_labyrinthe"
{
  for programme in $programmes; do
    printf '%s\n' "./usr/games/$programme" "./usr/share/man/man6/$programme.6.gz"
  done
  printf '%s\n' ./usr/share/doc/chat-souris/copyright ./usr/share/doc/chat-souris/changelog.gz \
    ./usr/share/doc/chat-souris/changelog.Debian.gz
  labyrinthes_attendus ./usr/share/games/chat_souris/labyrinthes
} | sort >"$dossier/attendus"
dpkg-deb -c "$paquet" | awk '$1 !~ /^d/ { print $6 }' | sort >"$dossier/fichiers"
diff "$dossier/attendus" "$dossier/fichiers" || { echo "other files in the package"; echec=1; }

# Stripped, with the stack protector, fortified functions and BIND_NOW.
contenu=$dossier/contenu
dpkg-deb -x "$paquet" "$contenu"
for programme in $programmes; do
  binaire=$contenu/usr/games/$programme
  file -b "$binaire" | grep -q ', stripped' || { echo "not stripped: $programme"; echec=1; }
  readelf --dyn-syms -W "$binaire" | grep -q ' __stack_chk_fail' ||
    { echo "no stack protector: $programme"; echec=1; }
  readelf --dyn-syms -W "$binaire" | grep -q ' __[a-z_]*_chk' ||
    { echo "no fortified function: $programme"; echec=1; }
  readelf -d -W "$binaire" | grep -q 'FLAGS.*\bNOW\b' || { echo "no BIND_NOW: $programme"; echec=1; }
done
# The game's page names the folder where the package puts the labyrinths.
gzip -dc "$contenu/usr/share/man/man6/chat_souris.6.gz" |
  grep -q '^\.I /usr/share/games/chat_souris/labyrinthes$' ||
  { echo "chat_souris.6 does not name /usr/share/games/chat_souris/labyrinthes"; echec=1; }
documents=$contenu/usr/share/doc/chat-souris
gzip -dc "$documents/changelog.Debian.gz" | head -n 1 | grep -q "^chat-souris ($version-1) " ||
  { echo "changelog.Debian is not of $version-1"; echec=1; }
gzip -dc "$documents/changelog.gz" | cmp - "$source/NEWS" || { echo "changelog.gz is not NEWS"; echec=1; }
head -n 1 "$source/NEWS" | grep -q "^chat_souris $version\$" || { echo "NEWS does not begin with $version"; echec=1; }
cmp "$source/debian/copyright" "$documents/copyright" || echec=1

# lintian on the package and the .changes beside it, where lintian is.
if command -v lintian >/dev/null; then
  changes=${paquet%.deb}.changes
  [ -f "$changes" ] || changes=
  lintian_sans_reproche $changes "$paquet"
else
  echo "lintian not run: it is missing (package lintian)"
fi

apt-get install --simulate "$(cd "$(dirname "$paquet")" && pwd)/$nom" >"$dossier/apt" 2>&1 ||
  { cat "$dossier/apt"; echo "apt-get install --simulate failed"; echec=1; }

# The throw-away root has no libc: its dependencies are forced, and the game
# runs there with this system's.
racine=$dossier/racine
mkdir -p "$racine/var/lib/dpkg/info" "$racine/var/lib/dpkg/updates"
: >"$racine/var/lib/dpkg/status"
dpkg_racine() {
  dpkg --root="$racine" --log="$dossier/dpkg.log" --force-not-root --force-depends "$@" \
    >"$dossier/dpkg" 2>&1 || { cat "$dossier/dpkg"; echo "dpkg $*: failed"; echec=1; }
}
dpkg_racine --install "$paquet"
sh "$essais/jouer_installe.sh" "$racine/usr/games/chat_souris" \
  "$racine/usr/share/games/chat_souris/labyrinthes" || echec=1
dpkg_racine --remove chat-souris
restes=$(find "$racine/usr" ! -type d 2>/dev/null)
[ -z "$restes" ] || { echo "left after removal: $restes"; echec=1; }
exit $echec
