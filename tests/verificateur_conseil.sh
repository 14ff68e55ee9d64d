#!/bin/sh
# The command the checker advises for a file with Unix line ends, pasted into
# a shell as it is written, whatever the file's name: it converts that file
# and nothing else, runs nothing the name holds, and the report stays one
# UTF-8 line per finding.
#   verificateur_conseil.sh CHECKER [SYSTEM]
. "$(dirname "$0")/prologue.sh"
verificateur=$(absolu "$1")
seulement_sous_linux "${2:-Linux}" "its file names cannot hold a line feed or a byte that is not UTF-8"
exiger bash bash
exiger iconv libc-bin
cd "$dossier" || exit 1
echec=0
# The names, one per line as printf formats.
printf '%s\n' 'a b.txt' 'x;touch PWNED;.txt' "l'autre.txt" 'caf\351.txt' 'deux\nlignes.txt' \
  'barre\\n.txt' 'd$(touch PWNED)ollar `touch PWNED`.txt' 'tab\tu\033[31m.txt' 'é ü.txt' >noms
while IFS= read -r format; do
  mkdir essai && cd essai || exit 1
  nom=$(printf "$format")
  # Two rooms, each with a flap to the other, once its line ends are CR LF.
  printf '2\n1\n0\n' >"$nom"
  $lanceur "$verificateur" "$nom" >../rapport 2>../erreurs
  commande=$(head -n 1 ../rapport)
  commande=${commande#*pour convertir le fichier : }
  commande=${commande%%, ou verifier_labyrinthe --corriger SORTIE *}
  bash -c "$commande" 2>>../erreurs
  $lanceur "$verificateur" "$nom" >../rapport_converti 2>>../erreurs
  statut=$?
  fichiers=0
  for fichier in * .[!.]* ..?*; do [ -e "$fichier" ] && fichiers=$((fichiers + 1)); done
  if [ "$fichiers" != 1 ] || [ "$statut" != 0 ]; then
    printf '%s: after pasting %s, status %s and the folder holds:\n' "$format" "$commande" "$statut"
    ls -A
    cat ../rapport_converti ../erreurs
    echec=1
  fi
  # The Unix line ends, the 0 read at the end, room 1's lack of a way out, the summary.
  if [ "$(wc -l <../rapport)" != 5 ] || ! iconv -f UTF-8 -t UTF-8 ../rapport >/dev/null; then
    printf '%s: the report is not five UTF-8 lines:\n' "$format"; od -c ../rapport | head -n 20
    echec=1
  fi
  cd .. && rm -rf essai
done <noms
exit $echec
