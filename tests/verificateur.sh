#!/bin/sh
# Runs the labyrinth checker on one case and compares its report byte for byte.
#   verificateur.sh CHECKER CASE_FOLDER [SYSTEM]
# The checker runs on a copy of the case's laby.txt, in a temporary folder.
# The folder holds:
#   laby.txt         the labyrinth file, byte-exact
#   nom              optional: the name the file is given, its bytes as they
#                    are but the last line feed (- feeds it on standard input)
#   linux_seulement  optional: why the case runs on Linux only (SYSTEM, CMake's
#                    name of the system the checker is built for, Linux by default)
#   options          optional: more arguments, such as --dot
#   attendu          every byte the checker must write on standard output
#   erreurs          optional: every byte it must write on the error output
#                    (none when it is absent)
#   statut           the exit status it must end with
#   corrige          optional: the file that --corriger corrige.txt laby.txt
#                    must write; then also
#   rapport_corrige  what that run must write on standard output, and
#   statut_corrige   its exit status.
# ENREGISTRER=1 writes the expected files from the run instead of comparing
# (to record a --corriger case, create an empty corrige first): read what it
# wrote before committing it. CHAT_SOURIS_LANCEUR, when set, is a command the
# checker is run under (the emulator of a cross build).
set -u
. "$(dirname "$0")/comparer.sh"
verificateur=$1
# The checker is run from another folder: a relative path must still name it.
case $verificateur in /*) ;; *) verificateur=$(pwd)/$verificateur ;; esac
cas=$(cd "$2" && pwd) || exit 1
if [ "${3:-Linux}" != Linux ] && [ -f "$cas/linux_seulement" ]; then
  echo "skipped on $3: $(cat "$cas/linux_seulement")"
  exit 77
fi
lanceur=${CHAT_SOURIS_LANCEUR:-}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
nom=laby.txt
[ -f "$cas/nom" ] && nom=$(cat "$cas/nom")
entree=/dev/null
if [ "$nom" = - ]; then
  entree=$cas/laby.txt
else
  cp "$cas/laby.txt" "$dossier/$nom" || exit 1
fi
cd "$dossier" || exit 1
options=
[ -f "$cas/options" ] && options=$(cat "$cas/options")
# $options is split into words on purpose: it holds only the checker's options.
$lanceur "$verificateur" "$nom" $options <"$entree" >rapport 2>erreurs
statut=$?
if [ -f "$cas/corrige" ]; then
  $lanceur "$verificateur" --corriger corrige.txt "$nom" >rapport_corrige 2>/dev/null
  statut_corrige=$?
fi

if [ "${ENREGISTRER:-0}" = 1 ]; then
  cp rapport "$cas/attendu"
  echo "$statut" >"$cas/statut"
  if [ -s erreurs ]; then cp erreurs "$cas/erreurs"; else rm -f "$cas/erreurs"; fi
  if [ -f "$cas/corrige" ]; then
    cp corrige.txt "$cas/corrige"
    cp rapport_corrige "$cas/rapport_corrige"
    echo "$statut_corrige" >"$cas/statut_corrige"
  fi
  echo "recorded $cas: status $statut"
  exit 0
fi
echec=0
comparer rapport "$statut" "$cas/attendu" "$(cat "$cas/statut")" || echec=1
erreurs_attendues=$cas/erreurs
[ -f "$erreurs_attendues" ] || { erreurs_attendues=$dossier/aucune_erreur; : >"$erreurs_attendues"; }
cmp "$erreurs_attendues" erreurs || { echo "--- error output"; head -c 2000 erreurs; echec=1; }
if [ -f "$cas/corrige" ]; then
  cmp "$cas/corrige" corrige.txt || { echo "--- the file written by --corriger differs"; echec=1; }
  comparer rapport_corrige "$statut_corrige" "$cas/rapport_corrige" "$(cat "$cas/statut_corrige")" ||
    echec=1
fi
exit $echec
