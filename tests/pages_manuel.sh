#!/bin/sh
# The manual pages as the build configured them: each renders without a
# single groff warning, gives the version in its .TH line, has a FICHIERS
# section, and the game's page names the folder its labyrinths are
# installed in and shows its first game; no page names another page in
# section 1.
#   pages_manuel.sh PAGES_FOLDER VERSION LABYRINTH_FOLDER
. "$(dirname "$0")/prologue.sh"
pages=$1
version=$2
labyrinthes=$3
exiger groff groff-base
echec=0
for nom in chat_souris verifier_labyrinthe generer_labyrinthe; do
  page=$pages/$nom.6
  [ -f "$page" ] || { echo "missing: $page"; echec=1; continue; }
  avertissements=$(groff -man -ww -Tutf8 -z "$page" 2>&1)
  if [ $? != 0 ] || [ -n "$avertissements" ]; then
    echo "$page:"; echo "$avertissements"; echec=1
  fi
  grep -q "^\.TH [A-Z_]* 6 \"[^\"]*\" \"chat_souris $version\" " "$page" ||
    { echo "$page: .TH does not give section 6 and version $version"; echec=1; }
  grep -q '^\.SH FICHIERS$' "$page" || { echo "$page: no FICHIERS section"; echec=1; }
  ! grep -n '(1)' "$page" | grep -v -e '^[0-9]*:\.BR \(grep\|dot\) (1)' ||
    { echo "$page: a page of the game named in section 1"; echec=1; }
  ! grep -n '@[A-Z_]*@' "$page" || { echo "$page: a name left unconfigured"; echec=1; }
done
# The folder, as the page shows it to a reader.
texte=$(groff -man -Tutf8 -P-cbou "$pages/chat_souris.6" 2>/dev/null | tr -s ' \n' '  ')
case $texte in
  *"FICHIERS $labyrinthes "*) ;;
  *) echo "chat_souris.6: FICHIERS does not name $labyrinthes"; echec=1 ;;
esac
# The first game, made from its transcript case, each answer after its question.
case $texte in
  *"UNE PREMIÈRE PARTIE "*"quitter(Q): c Entrer le nom"*"choix : 1 dans quelle salle"*"YOU WIN"*) ;;
  *) echo "chat_souris.6: no first game in UNE PREMIÈRE PARTIE"; echec=1 ;;
esac
exit $echec
