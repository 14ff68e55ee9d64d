#!/bin/sh
# Runs the labyrinth checker on one case and compares its report byte for byte.
#   verificateur.sh CHECKER CASE_FOLDER
# The checker runs in the case's folder on its laby.txt. The folder holds:
#   laby.txt  the labyrinth file, byte-exact
#   options   optional: more arguments, such as --dot
#   attendu   every byte the checker must write on standard output
#   statut    the exit status it must end with
# ENREGISTRER=1 writes attendu and statut from the run instead of comparing
# (see comparer.sh). CHAT_SOURIS_LANCEUR, when set, is a command the checker
# is run under (the emulator of a cross build).
set -u
. "$(dirname "$0")/comparer.sh"
verificateur=$1
# The checker is run from the case's folder: a relative path must still name it.
case $verificateur in /*) ;; *) verificateur=$(pwd)/$verificateur ;; esac
cas=$2
obtenu=$(mktemp)
trap 'rm -f "$obtenu"' EXIT
cd "$cas" || exit 1
options=
[ -f options ] && options=$(cat options)
# $options is split into words on purpose: it holds only the checker's options.
${CHAT_SOURIS_LANCEUR:-} "$verificateur" laby.txt $options >"$obtenu" 2>/dev/null
statut=$?

enregistrer_ou_comparer "$obtenu" "$statut"
