#!/bin/sh
# Runs the labyrinth checker on one case and compares its report byte for byte.
#   verificateur.sh CHECKER CASE_FOLDER
# The checker runs in the case's folder on its laby.txt. The folder holds:
#   laby.txt  the labyrinth file, byte-exact
#   options   optional: more arguments, such as --dot
#   attendu   every byte the checker must write on standard output
#   statut    the exit status it must end with
# ENREGISTRER=1 writes attendu and statut from the run instead of comparing:
# read what it wrote before committing it.
set -u
verificateur=$1
cas=$2
obtenu=$(mktemp)
trap 'rm -f "$obtenu"' EXIT
cd "$cas" || exit 1
options=
[ -f options ] && options=$(cat options)
# $options is split into words on purpose: it holds only the checker's options.
"$verificateur" laby.txt $options >"$obtenu" 2>/dev/null
statut=$?

if [ "${ENREGISTRER:-0}" = 1 ]; then
  cp "$obtenu" attendu
  echo "$statut" >statut
  echo "recorded $cas: status $statut"
  exit 0
fi
echec=0
if ! cmp attendu "$obtenu"; then
  diff attendu "$obtenu"
  echec=1
fi
if [ "$statut" != "$(cat statut)" ]; then
  echo "exit status $statut, expected $(cat statut)"
  echec=1
fi
exit $echec
