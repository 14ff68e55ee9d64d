#!/bin/sh
# The command line of the game and of the checker, end to end: --help and
# --version write their text to standard output and exit with 0; a wrong
# command line writes why, then the usage line and where to read more, to the
# error output and exits with 2, without starting a game or reading a file; a
# good seed starts the game.
#   ligne_de_commande.sh GAME CHECKER VERSION CASE SYSTEM
# VERSION is the project's, as CMake sets it, SYSTEM CMake's name of the
# system the programs were built for; the help texts are kept in
# ligne_de_commande/, as other systems than Windows write them. Every one of these texts is UTF-8 with LF, the game's
# as the checker's: only the game's dialogue is Latin-1 with CR LF.
# CHAT_SOURIS_LANCEUR, when set, is a command the programs are run under (the
# emulator of a cross build).
set -u
. "$(dirname "$0")/comparer.sh"
jeu=$1
verificateur=$2
version=$3
cas=$4
systeme=$5
textes=$(cd "$(dirname "$0")/ligne_de_commande" && pwd)
lanceur=${CHAT_SOURIS_LANCEUR:-}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
: >sortie_attendue
: >erreurs_attendues
# refus_jeu REASON: the game's three lines for a wrong command line.
refus_jeu() {
  printf 'chat_souris : %s\nusage : chat_souris [--graine S | --help | --version]\n' "$1" \
    >erreurs_attendues
  printf 'Essayez : chat_souris --help\n' >>erreurs_attendues
}
bornes='il faut un nombre entier entre 0 et 18446744073709551615'
# What the game writes when it starts and its input ends at the menu.
partie_jeu() {
  printf -- '------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------\r\n\r\n' \
    >sortie_attendue
  printf 'Voulez vous commencer une partie(C) ou quitter(Q): \r\n' >>sortie_attendue
}
# aide TEXT: the help kept in TEXT, which on Windows names the manual's HTML
# page beside the programs on its last line, where other systems say man.
aide() {
  if [ "$systeme" = Windows ]; then
    sed '$ s/man \([a-z_]*\)/manuel\\\1.html/' "$textes/$1"
  else
    cat "$textes/$1"
  fi >sortie_attendue
}
# What is wrong (a printf format), then the usage line and where to read more.
usage_verificateur() {
  printf "verifier_labyrinthe: $1\\n" >erreurs_attendues
  printf 'usage : verifier_labyrinthe FICHIER [--dot] | verifier_labyrinthe --corriger SORTIE FICHIER\n' \
    >>erreurs_attendues
  printf 'Essayez : verifier_labyrinthe --help\n' >>erreurs_attendues
}

# CASE: the program and its arguments, the status, what each output holds.
case $cas in
  jeu.aide) set -- "$jeu" --help; statut=0; aide aide_jeu ;;
  jeu.version) set -- "$jeu" --version; statut=0
    printf 'chat_souris %s\n' "$version" >sortie_attendue ;;
  # A player who names the labyrinth on the command line is told how to start.
  jeu.labyrinthe_en_argument) set -- "$jeu" laby1.txt; statut=2
    refus_jeu 'argument inattendu : laby1.txt' ;;
  jeu.option_inconnue) set -- "$jeu" -x; statut=2; refus_jeu 'option inconnue : -x' ;;
  jeu.deux_options) set -- "$jeu" --help --version; statut=2; refus_jeu "--help s'emploie seul" ;;
  jeu.option_vide) set -- "$jeu" ""; statut=2; refus_jeu 'argument vide' ;;
  # A word echoed back stays one line of UTF-8: a control character is
  # written as \xHH (a byte that is not UTF-8 too, which Windows' command
  # line cannot pass).
  jeu.argument_echappe) set -- "$jeu" "$(printf 'a\nb\033[31m')"; statut=2
    refus_jeu 'argument inattendu : a\x0Ab\x1B[31m' ;;
  jeu.graine_echappee) set -- "$jeu" --graine "$(printf '1\n2')"; statut=2
    refus_jeu '--graine 1\x0A2 : pas en chiffres seuls, '"$bornes" ;;
  jeu.graine_et_version) set -- "$jeu" --graine 5 --version; statut=2
    refus_jeu "--version s'emploie seul" ;;
  jeu.graine_sans_valeur) set -- "$jeu" --graine; statut=2
    refus_jeu "--graine sans graine : $bornes" ;;
  jeu.graine_vide) set -- "$jeu" --graine ""; statut=2; refus_jeu "--graine vide : $bornes" ;;
  jeu.graine_pas_un_nombre) set -- "$jeu" --graine 12a; statut=2
    refus_jeu "--graine 12a : pas en chiffres seuls, $bornes" ;;
  jeu.graine_negative) set -- "$jeu" --graine -1; statut=2
    refus_jeu "--graine -1 : pas en chiffres seuls, $bornes" ;;
  jeu.graine_avec_signe) set -- "$jeu" --graine +1; statut=2
    refus_jeu "--graine +1 : pas en chiffres seuls, $bornes" ;;
  jeu.graine_trop_grande) set -- "$jeu" --graine 18446744073709551616; statut=2
    refus_jeu "--graine 18446744073709551616 : trop grande, $bornes" ;;
  jeu.graine_en_double) set -- "$jeu" --graine 1 --graine 1; statut=2
    refus_jeu '--graine en double' ;;
  jeu.graine_max) set -- "$jeu" --graine 18446744073709551615; statut=0; partie_jeu ;;
  jeu.graine_zeros_en_tete) set -- "$jeu" --graine 000000000000000000000000018446744073709551615
    statut=0; partie_jeu ;;
  # The help that cannot be written fails the game as any failed write does.
  jeu.aide_sortie_pleine)
    [ -w /dev/full ] || { echo "skipped: no /dev/full here"; exit 77; }
    set -- "$jeu" --help; statut=1; vers=/dev/full ;;
  verificateur.aide) set -- "$verificateur" --help; statut=0
    aide aide_verificateur ;;
  verificateur.version) set -- "$verificateur" --version; statut=0
    printf 'verifier_labyrinthe %s\n' "$version" >sortie_attendue ;;
  verificateur.option_courte) set -- "$verificateur" -h; statut=2
    usage_verificateur 'option inconnue : -h' ;;
  verificateur.option_inconnue) set -- "$verificateur" --bogus laby1.txt; statut=2
    usage_verificateur 'option inconnue : --bogus' ;;
  verificateur.aide_et_fichier) set -- "$verificateur" --help laby1.txt; statut=2
    usage_verificateur "--help s'emploie seul" ;;
  verificateur.sans_fichier) set -- "$verificateur" --dot; statut=2
    usage_verificateur 'aucun fichier \303\240 v\303\251rifier' ;;
  verificateur.deux_fichiers) set -- "$verificateur" laby1.txt laby2.txt; statut=2
    usage_verificateur 'un seul fichier \303\240 la fois : laby2.txt est de trop' ;;
  verificateur.corriger_sans_sortie) set -- "$verificateur" laby1.txt --corriger; statut=2
    usage_verificateur '--corriger attend le nom du fichier \303\240 \303\251crire' ;;
  verificateur.corriger_option) set -- "$verificateur" --corriger --dot laby1.txt; statut=2
    usage_verificateur "--corriger --dot : un nom qui commence par un tiret s'\303\251crit avec son dossier : ./--dot" ;;
  # Standard input is read once: --corriger would need it again.
  verificateur.corriger_entree_standard) set -- "$verificateur" --corriger sortie.txt -; statut=2
    usage_verificateur "--corriger ne lit pas l'entr\303\251e standard (-), qui ne se relit pas : enregistrez-la d'abord dans un fichier" ;;
  verificateur.dot_et_corriger) set -- "$verificateur" --dot --corriger sortie.txt laby1.txt; statut=2
    usage_verificateur '--dot et --corriger ne vont pas ensemble' ;;
  verificateur.dot_en_double) set -- "$verificateur" --dot --dot laby1.txt; statut=2
    usage_verificateur '--dot en double' ;;
  # Only one of the two files would be written, and nothing said of the other.
  verificateur.corriger_en_double) set -- "$verificateur" --corriger a --corriger b laby1.txt
    statut=2; usage_verificateur '--corriger en double' ;;
  verificateur.corriger_tiret_echappe) set -- "$verificateur" --corriger "$(printf -- '-a\nb')" laby1.txt
    statut=2
    usage_verificateur "--corriger -a\\\\x0Ab : un nom qui commence par un tiret s'\303\251crit avec son dossier : ./-a\\\\x0Ab" ;;
  *) echo "unknown case $cas"; exit 1 ;;
esac

# Standard input holds nothing: a game started by mistake would write its
# banner, and then end its line at the end of input.
: >sortie
$lanceur "$@" </dev/null >"${vers:-sortie}" 2>erreurs
obtenu=$?
echec=0
comparer sortie "$obtenu" sortie_attendue "$statut" || echec=1
if ! cmp -s erreurs_attendues erreurs; then
  echo "--- error output expected"; od -c erreurs_attendues
  echo "--- error output written"; od -c erreurs | head -n 20
  echec=1
fi
exit $echec
