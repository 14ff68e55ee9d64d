#!/bin/sh
# The checker on a file it may not read: status 2 and the reason on the error
# output, nothing on standard output. A script rather than a folder of
# tests/ligne_de_commande/: the file's permissions are not kept by git, and
# the test runs as the user nobody when the tests run as root, who reads
# every file.
#   verificateur_illisible.sh CHECKER [SYSTEM]
. "$(dirname "$0")/prologue.sh"
verificateur=$(absolu "$1")
seulement_sous_linux "${2:-Linux}" "it runs the checker as the user nobody, who has no wine prefix"
cd "$dossier" || exit 1
verifier() { $lanceur "$verificateur" "$@"; }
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
printf '1\r\n' >laby.txt
chmod 000 laby.txt
verifier laby.txt >sortie 2>erreurs
statut=$?
attendu="laby.txt: lecture refusée"
echec=0
[ "$statut" = 2 ] || { echo "exit status $statut, expected 2"; echec=1; }
[ -s sortie ] && { echo "unexpected standard output:"; cat sortie; echec=1; }
grep -qF -- "$attendu" erreurs || { echo "expected on the error output: $attendu"; cat erreurs; echec=1; }
exit $echec
