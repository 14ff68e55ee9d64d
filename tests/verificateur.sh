#!/bin/sh
# Runs the labyrinth checker on one case and compares its report byte for byte.
#   verificateur.sh CASE_FOLDER CHECKER [SYSTEM]
# The checker runs on a copy of the case's laby.txt, in a temporary folder.
# The folder holds:
#   laby.txt         the labyrinth file, byte-exact
#   arguments        optional: the checker's arguments, one word a line (see
#                    avec_arguments, prologue.sh), the first the name the
#                    file is given (- feeds it on standard input), then
#                    options such as --dot; absent, laby.txt alone
#   linux_seulement  optional: why the case runs on Linux only (SYSTEM, CMake's
#                    name of the system the checker is built for, Linux by default)
#   attendu          every byte the checker must write on standard output
#   erreurs          optional: every byte it must write on the error output
#                    (none when it is absent)
#   statut           the exit status it must end with
#   corrige          optional: the file that --corriger corrige.txt laby.txt
#                    must write; then also
#   rapport_corrige  what that run must write on standard output, and
#   statut_corrige   its exit status.
# On Windows the advice names no sed and quotes the name as cmd.exe takes
# it, "NAME", where attendu says sed and quotes it for a POSIX shell: one
# text serves both.
# ENREGISTRER=1 writes the expected files from the run instead of comparing
# (to record a --corriger case, create an empty corrige first): read what it
# wrote before committing it.
. "$(dirname "$0")/prologue.sh"
cas=$(cd "$1" && pwd) || exit 1
verificateur=$(absolu "$2")
[ -f "$cas/linux_seulement" ] && seulement_sous_linux "${3:-Linux}" "$(cat "$cas/linux_seulement")"
arguments=$cas/arguments
if [ ! -f "$arguments" ]; then
  arguments=$dossier/arguments
  echo laby.txt >"$arguments"
fi
nom=$(premier_argument "$arguments")
entree=/dev/null
if [ "$nom" = - ]; then
  entree=$cas/laby.txt
else
  cp "$cas/laby.txt" "$dossier/$nom" || exit 1
fi
cd "$dossier" || exit 1
avec_arguments "$arguments" $lanceur "$verificateur" <"$entree" >rapport 2>erreurs
statut=$?
if [ -f "$cas/corrige" ]; then
  $lanceur "$verificateur" --corriger corrige.txt "$nom" >rapport_corrige 2>/dev/null
  statut_corrige=$?
fi

if [ "${ENREGISTRER:-0}" = 1 ]; then
  if [ -f "$cas/corrige" ]; then
    cp corrige.txt "$cas/corrige"
    cp rapport_corrige "$cas/rapport_corrige"
    echo "$statut_corrige" >"$cas/statut_corrige"
  fi
  cd "$cas" && enregistrer "$dossier/rapport" "$statut" "$dossier/erreurs"
  exit 0
fi
attendu=$cas/attendu
if [ "${3:-Linux}" = Windows ]; then
  attendu=$dossier/attendu
  NOM=$nom awk '
    BEGIN {
      commande = "verifier_labyrinthe --corriger SORTIE "
      nom = ENVIRON["NOM"] == "-" ? "FICHIER" : "\"" ENVIRON["NOM"] "\""
    }
    index($0, commande) {
      debut = index($0, "sed -i ")
      if (!debut) debut = index($0, commande)
      $0 = substr($0, 1, debut - 1) commande nom
    }
    { print }' "$cas/attendu" >"$attendu"
fi
echec=0
comparer rapport "$statut" "$attendu" "$(cat "$cas/statut")" || echec=1
comparer_erreurs "$cas/erreurs" erreurs || echec=1
if [ -f "$cas/corrige" ]; then
  cmp "$cas/corrige" corrige.txt || { echo "--- the file written by --corriger differs"; echec=1; }
  comparer rapport_corrige "$statut_corrige" "$cas/rapport_corrige" "$(cat "$cas/statut_corrige")" ||
    echec=1
fi
exit $echec
