#!/bin/sh
# The checker on a file it cannot read, or on a wrong command line: status 2
# and a message on the error output, nothing on standard output.
#   verificateur_illisible.sh CHECKER CASE [SYSTEM]
# CASE: introuvable, dossier, lecture_refusee, sans_argument, option_inconnue.
# CHAT_SOURIS_LANCEUR, when set, is a command the checker is run under.
set -u
verificateur=$1
cas=$2
dossier=$(mktemp -d)
trap 'chmod -R u+rwx "$dossier"; rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
lanceur=${CHAT_SOURIS_LANCEUR:-}
verifier() { $lanceur "$verificateur" "$@"; }
printf '1\r\n' >laby.txt
case $cas in
  introuvable) set -- absent.txt; attendu="absent.txt: fichier introuvable" ;;
  dossier) mkdir salles; set -- salles; attendu="salles: ce n'est pas un fichier ordinaire" ;;
  lecture_refusee)
    if [ "${3:-Linux}" != Linux ]; then
      echo "skipped on $3: it runs the checker as the user nobody, who has no wine prefix"
      exit 77
    fi
    # Root reads every file, whatever its permissions: run the checker as nobody.
    if [ "$(id -u)" = 0 ]; then
      if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
        echo "skipped: run as root, and no user nobody or no setpriv to drop to"
        exit 77
      fi
      chmod 755 "$dossier"
      verifier() {
        setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups $lanceur "$verificateur" "$@"
      }
    fi
    chmod 000 laby.txt; set -- laby.txt; attendu="laby.txt: lecture refusée" ;;
  sans_argument) set --; attendu="usage : verifier_labyrinthe FICHIER [--dot]" ;;
  option_inconnue) set -- laby.txt --png; attendu="usage : verifier_labyrinthe FICHIER [--dot]" ;;
  *) echo "unknown case $cas"; exit 1 ;;
esac
verifier "$@" >sortie 2>erreurs
statut=$?
echec=0
[ "$statut" = 2 ] || { echo "exit status $statut, expected 2"; echec=1; }
[ -s sortie ] && { echo "unexpected standard output:"; cat sortie; echec=1; }
grep -qF -- "$attendu" erreurs || { echo "expected on the error output: $attendu"; cat erreurs; echec=1; }
exit $echec
