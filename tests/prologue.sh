# Sourced first by the end-to-end runners, for what each of them needs before
# its own work:
#   - set -u, and the helpers of comparer.sh;
#   - essais, the absolute path of this folder, tests/ (a runner elsewhere,
#     as in fautes/, sets it before sourcing this file);
#   - absolu PATH, PATH made absolute: a runner that leaves the folder it was
#     started in must still find the programs and cases it was given;
#   - lanceur, the command the programs are run under (CHAT_SOURIS_LANCEUR: the
#     emulator of a cross build, or valgrind), empty when unset;
#   - dossier, a scratch folder of the run's own, removed when the script
#     ends, whatever permissions a case left on its files; a runner with more
#     to undo at its end redefines a_la_fin, called first;
#   - seulement_sous_linux SYSTEM REASON, which skips the test (status 77)
#     with REASON when SYSTEM, CMake's name of the system the programs are
#     built for, is not Linux;
#   - exiger COMMAND PACKAGE, which skips the test when COMMAND is missing,
#     naming the Debian package that holds it;
#   - echouer MESSAGE..., which says MESSAGE and sets echec, for a test that
#     goes on to its other checks and ends with $echec;
#   - avec_arguments FILE COMMAND..., which runs COMMAND with the words of
#     FILE after it, the one form of every case's arguments: one word a line,
#     read as printf's %b reads it (\n a line feed, \0033 an escape, \\ a
#     backslash; an empty line an empty word), so that a blank or a line feed
#     inside a word survives; none when FILE is absent. premier_argument FILE
#     gives the first of them alone;
#   - sortie_du_cas CASE_FOLDER and lancer_le_cas CASE_FOLDER INPUT PROGRAM,
#     a case's run by the runners of the transcripts and of the command
#     lines, below.
set -u
essais=$(cd "${essais:-$(dirname "$0")}" && pwd) || exit 1
. "$essais/comparer.sh"
absolu() { case $1 in /*) printf '%s\n' "$1" ;; *) printf '%s/%s\n' "$(pwd)" "$1" ;; esac; }
lanceur=${CHAT_SOURIS_LANCEUR:-}
dossier=$(mktemp -d) || exit 1
a_la_fin() { :; }
trap 'a_la_fin; chmod -R u+rwx "$dossier" 2>/dev/null; rm -rf "$dossier"' EXIT
seulement_sous_linux() {
  if [ "$1" != Linux ]; then
    echo "skipped on $1: $2"
    exit 77
  fi
}
exiger() {
  command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is missing (Debian package $2)"; exit 77; }
}
echouer() { echo "$*"; echec=1; }
# The word a line of arguments stands for; the x keeps a final line feed
# that command substitution would drop.
mot_de_la_ligne() {
  mot_de_la_ligne=$(printf '%bx' "$1")
  mot_de_la_ligne=${mot_de_la_ligne%x}
}
avec_arguments() {
  fichier_des_arguments=$1
  shift
  if [ -f "$fichier_des_arguments" ]; then
    while IFS= read -r ligne_d_argument; do
      mot_de_la_ligne "$ligne_d_argument"
      set -- "$@" "$mot_de_la_ligne"
    done <"$fichier_des_arguments"
  fi
  "$@"
}
premier_argument() {
  IFS= read -r ligne_d_argument <"$1"
  mot_de_la_ligne "$ligne_d_argument"
  printf '%s' "$mot_de_la_ligne"
}
# Where the case's program writes its standard output, in vers: the file
# that the case's sortie names, such as /dev/full (the test skipped where it
# cannot be written), or - for a closed one; else $dossier/sortie, which the
# runner compares and which is emptied either way.
sortie_du_cas() {
  vers=$dossier/sortie
  if [ -f "$1/sortie" ]; then
    vers=$(cat "$1/sortie")
    [ "$vers" = - ] || [ -w "$vers" ] || { echo "skipped: no $vers here"; exit 77; }
  fi
  : >"$dossier/sortie"
}
# PROGRAM run in $dossier/essai with the case's arguments, INPUT on its
# standard input, its output where sortie_du_cas said and its errors in
# $dossier/erreurs; its status in statut.
lancer_le_cas() {
  (
    cd "$dossier/essai" || exit 1
    if [ "$vers" = - ]; then exec >&-; else exec >"$vers"; fi
    avec_arguments "$1/arguments" $lanceur "$3" <"$2" 2>"$dossier/erreurs"
  )
  statut=$?
}
