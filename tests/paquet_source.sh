#!/bin/sh
# The Debian source package: its upstream tarball holds the committed
# sources without debian/, under chat-souris-VERSION/, and is the very bytes
# outils/archive_source.sh makes again from this clone's commit; lintian on
# the .dsc and the source .changes beside it finds no error and no warning
# but that of a first upload; dpkg-source unpacks it.
#   paquet_source.sh SOURCE_FOLDER VERSION FILE.dsc
# CI makes the .dsc with dpkg-buildpackage -S in a clean clone of the same
# commit. Skipped (status 77) without Debian's tools.
. "$(dirname "$0")/prologue.sh"
source=$(absolu "$1")
version=$2
dsc=$(absolu "$3")
exiger dpkg-source dpkg-dev
exiger lintian lintian
exiger xz xz-utils
. "$essais/paquet_commun.sh"
echec=0
origine=chat-souris_$version.orig.tar.xz
[ -f "$(dirname "$dsc")/$origine" ] || { echo "no $origine beside $dsc"; exit 1; }
grep -q " $origine\$" "$dsc" || { echo "$dsc does not name $origine"; echec=1; }

sh "$source/outils/archive_source.sh" "$dossier" >/dev/null || exit 1
cmp "$dossier/$origine" "$(dirname "$dsc")/$origine" ||
  { echo "$origine is not what outils/archive_source.sh makes of this commit"; echec=1; }
xz -dc "$dossier/$origine" | tar -tf - >"$dossier/contenu"
autres=$(grep -v "^chat-souris-$version/" "$dossier/contenu")
[ -z "$autres" ] || { echo "outside chat-souris-$version/: $autres"; echec=1; }
! grep -q "^chat-souris-$version/debian/" "$dossier/contenu" || { echo "$origine holds debian/"; echec=1; }
grep -q "^chat-souris-$version/src/U_JEU.cpp\$" "$dossier/contenu" || { echo "$origine holds no sources"; echec=1; }

changes=${dsc%.dsc}_source.changes
[ -f "$changes" ] || changes=
lintian_sans_reproche "$dsc" $changes

dpkg-source -x "$dsc" "$dossier/deballe" >"$dossier/dpkg-source" 2>&1 ||
  { cat "$dossier/dpkg-source"; echo "dpkg-source -x failed"; echec=1; }
[ -f "$dossier/deballe/debian/rules" ] || { echo "unpacked, the source has no debian/rules"; echec=1; }
exit $echec
