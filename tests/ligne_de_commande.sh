#!/bin/sh
# Runs one command line of the game or of a tool for authors and compares
# both outputs and the exit status byte for byte.
#   ligne_de_commande.sh CASE_FOLDER SYSTEM VERSION GAME CHECKER MAKER
# SYSTEM is CMake's name of the system the programs are built for, VERSION
# the project's; GAME, CHECKER and MAKER are chat_souris,
# verifier_labyrinthe and generer_labyrinthe as built. The case's name says
# which one runs: jeu.NAME the game, verificateur.NAME the checker,
# generateur.NAME the maker. The program runs in a scratch folder with
# nothing on its standard input (a game started by mistake writes its
# banner, then ends at the menu; a game given answers is a transcript, see
# transcript.sh). The case's folder holds:
#   arguments        optional: its arguments, one a line, read as printf's %b
#                    reads them (\n a line feed, \0033 an escape, \\ a
#                    backslash; an empty line is an empty argument; see
#                    avec_arguments, prologue.sh)
#   attendu          every byte it must write on standard output, where
#                    @VERSION@ stands for VERSION
#   erreurs          optional: every byte it must write on the error output
#                    (none when it is absent)
#   statut           the exit status it must end with
#   fichiers/        optional: copied into the scratch folder first, for the
#                    files and folders the arguments name, which the run
#                    must leave as they were (no file made, changed or
#                    removed)
#   sortie           optional: the file standard output goes to instead, such
#                    as /dev/full (skipped where it cannot be written), or -
#                    for a closed standard output
#   linux_seulement  optional: why the case runs on Linux only
# On Windows the help's last line names the manual's HTML page beside the
# programs, manuel\NAME.html, where attendu says man NAME: one text serves both.
# ENREGISTRER=1 writes attendu, statut and erreurs from the run instead of
# comparing (on Linux, so that the help says man): read them before
# committing them.
. "$(dirname "$0")/prologue.sh"
cas=$(cd "$1" && pwd) || exit 1
systeme=$2
version=$3
jeu=$(absolu "$4")
verificateur=$(absolu "$5")
generateur=$(absolu "$6")
[ -f "$cas/linux_seulement" ] && seulement_sous_linux "$systeme" "$(cat "$cas/linux_seulement")"
sortie_du_cas "$cas"
nom=$(basename "$cas")
case $nom in
  jeu.*) programme=$jeu ;;
  verificateur.*) programme=$verificateur ;;
  generateur.*) programme=$generateur ;;
  *) echo "$nom names none of the programs: jeu.NAME, verificateur.NAME or generateur.NAME"; exit 1 ;;
esac

mkdir "$dossier/essai" || exit 1
[ -d "$cas/fichiers" ] && { cp -R "$cas/fichiers/." "$dossier/essai" || exit 1; }
lancer_le_cas "$cas" /dev/null "$programme"
# No case writes a file: the folder must be left as it was, nothing made,
# changed or removed (a wrong command line writes nothing but its refusal).
mkdir "$dossier/vide" || exit 1
origine=$dossier/vide
[ -d "$cas/fichiers" ] && origine=$cas/fichiers
diff -rq "$origine" "$dossier/essai" || { echo "the program changed the files of its folder"; exit 1; }

cd "$cas" || exit 1
if [ "${ENREGISTRER:-0}" = 1 ]; then
  version_sed=$(printf '%s\n' "$version" | sed 's/[.]/[.]/g')
  LC_ALL=C sed "s/$version_sed/@VERSION@/g" "$dossier/sortie" >"$dossier/enregistree"
  enregistrer_ou_comparer "$dossier/enregistree" "$statut" "$dossier/erreurs"
fi
windows=
[ "$systeme" = Windows ] && windows='$ s/man \([a-z_]*\)/manuel\\\1.html/'
LC_ALL=C sed -e "s/@VERSION@/$version/g" -e "$windows" attendu >"$dossier/attendu"
enregistrer_ou_comparer "$dossier/sortie" "$statut" "$dossier/erreurs" "$dossier/attendu"
