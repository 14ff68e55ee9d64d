#!/bin/sh
# Every sample labyrinth: no finding, CR LF to its last line, at least one
# room that only a secret passage leaves, and its picture beside it.
#   labyrinthes_fournis.sh CHECKER LABYRINTH_FOLDER
. "$(dirname "$0")/prologue.sh"
verificateur=$(absolu "$1")
cd "$2" || exit 1
echec=0
for fichier in *.txt; do
  rapport=$($lanceur "$verificateur" "$fichier")
  statut=$?
  if [ "$statut" != 0 ]; then
    echo "$fichier: exit status $statut, expected 0"; echo "$rapport"; echec=1
  fi
  if [ "$(tail -c 2 "$fichier" | od -An -c | tr -d ' ')" != '\r\n' ]; then
    echo "$fichier: its last line does not end with CR LF"; echec=1
  fi
  if echo "$rapport" | grep -q "^$fichier: 0 salle quittée"; then
    echo "$fichier: no room is left through a secret passage alone"; echec=1
  fi
  [ -f "${fichier%.txt}.png" ] || { echo "$fichier: no picture ${fichier%.txt}.png"; echec=1; }
done
exit $echec
