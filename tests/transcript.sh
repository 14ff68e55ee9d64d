#!/bin/sh
# Plays one recorded case of the game and compares it byte for byte.
#   transcript.sh GAME CASE_FOLDER [simple|sanitizer|emulateur]
# The game runs in the case's folder, so the labyrinth files kept there can be
# named in the answers. The folder holds:
#   reponses  the player's answers, fed as standard input (absent: /dev/null)
#   attendu   every byte the game must write
#   statut    the exit status it must end with
#   horloge   optional: a faketime setting (FAKETIME) that drives the game's clock
# ENREGISTRER=1 writes attendu and statut from the run instead of comparing
# (see comparer.sh).
# Nothing may reach standard error.
# CHAT_SOURIS_LANCEUR, when set, is a command the game is run under, e.g.
# "valgrind --error-exitcode=99 --leak-check=full --quiet" (see CONTRIBUTING.md), or
# the emulator of a cross build.
set -u
. "$(dirname "$0")/comparer.sh"
jeu=$1
# The game is run from the case's folder: a relative path must still name it.
case $jeu in /*) ;; *) jeu=$(pwd)/$jeu ;; esac
cas=$2
construction=${3:-simple}
lanceur=${CHAT_SOURIS_LANCEUR:-}
obtenu=$(mktemp)
trap 'rm -f "$obtenu" "$obtenu".*' EXIT
cd "$cas" || exit 1
entree=reponses
[ -f reponses ] || entree=/dev/null

# The report names the program file (chat_souris.exe on Windows): a case
# recorded with the game's own name is compared under the name of the one run.
attendu=attendu
nom=$(basename "$jeu")
if [ "$nom" != chat_souris ] && [ -f attendu ]; then
  LC_ALL=C sed "s/ dans le module chat_souris / dans le module $nom /" attendu >"$obtenu.attendu"
  attendu=$obtenu.attendu
fi

if [ -f horloge ]; then
  if [ "$construction" = sanitizer ]; then
    echo "skipped: faketime does not work under AddressSanitizer"
    exit 77
  fi
  # An emulator reads the clock for itself too, in its own time: a clock
  # that steps at each reading no longer steps between the game's readings.
  if [ "$construction" = emulateur ] && grep -q ' i' horloge; then
    echo "skipped: the emulator's own readings move a stepping clock"
    exit 77
  fi
  faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
  if [ -z "$faketime" ]; then
    echo "skipped: faketime is not installed (Debian package faketime)"
    exit 77
  fi
  LD_PRELOAD=$faketime FAKETIME=$(cat horloge) FAKETIME_NO_CACHE=1 \
    $lanceur "$jeu" <"$entree" >"$obtenu" 2>"$obtenu.erreurs"
else
  $lanceur "$jeu" <"$entree" >"$obtenu" 2>"$obtenu.erreurs"
fi
statut=$?

enregistrer_ou_comparer "$obtenu" "$statut" "$attendu" "$obtenu.erreurs"
