# What the fault cases of the tools for authors share, sourced by
# verificateur.sh, corriger.sh, generateur.sh and remplacement.sh after
# commun.sh: the checker run under a limit, a run compared with its error
# output too, a mount of a case's own, and the file --corriger and the
# maker write in the place of another (the lines that refuse it, a
# --corriger that must fail, a full disk, the temporary files it must not
# leave, the seam's settings for a temporary file with a name or none).
. "$(dirname "$0")/commun.sh"

# A case that mounts a file system of its own, seen by its commands alone.
avec_montage() {
  if ! unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs .' 2>/dev/null; then
    echo "skipped: no mount namespace here (unshare -m, as root)"
    exit 77
  fi
}

# OPTION LIMIT ARGUMENTS...: the checker run with ARGUMENTS under ulimit's
# OPTION LIMIT (-v, -t, -s), in a subshell of its own so that the limit
# binds it alone; its outputs in obtenu and erreurs, its status in statut.
verificateur_sous_limite() {
  (ulimit "$1" "$2" && shift 2 && $lanceur "$verificateur" "$@" >obtenu 2>erreurs)
  statut=$?
}

# EXPECTED_STATUS: the same for the checker, whose error output must be
# attendu_erreurs.
comparer_et_finir_avec_erreurs() {
  comparer obtenu "$statut" attendu "$1" || exit 1
  cmp attendu_erreurs erreurs || { echo "--- error output"; head -c 2000 erreurs; exit 1; }
  exit 0
}

# --corriger and the maker write a file in the place of another: a
# temporary file beside it, which takes its place whole. The file read is
# never written, the file replaced never opened, and a failure leaves it as
# it was, said in one line.

# The report of an output that is refused or cannot be written: FILE REASON.
erreur_d_ecriture() {
  printf 'verifier_labyrinthe: %s: %s\n' "$1" "$2"
}

NON_ORDINAIRE="ce n'est pas un fichier ordinaire (un dossier, un périphérique, un tube, un lien, \
un fichier du système)"

LE_LU="c'est le fichier à corriger : choisissez une autre sortie"

LIENS="ce fichier a d'autres noms (liens physiques), qui garderaient l'ancien contenu"

# SORTIE REASON: --corriger SORTIE laby.txt fails with status 2, that
# reason and nothing on standard output; laby.txt, and SORTIE when it is
# a file of the case, are left as they were, and no temporary file stays
# beside them.
corriger_echoue() {
  cp laby.txt laby.avant
  case $1 in /*) ;; *) [ -f "$1" ] && cp "$1" sortie.avant ;; esac
  $lanceur "$verificateur" --corriger "$1" laby.txt >obtenu 2>erreurs
  statut=$?
  [ "$statut" = 2 ] || { echo "--corriger $1: exit status $statut, expected 2"; echec=1; }
  [ -s obtenu ] && { echo "--corriger $1: unexpected standard output"; cat obtenu; echec=1; }
  erreur_d_ecriture "$1" "$2" | cmp -s - erreurs ||
    { echo "--corriger $1: error output"; cat erreurs; echec=1; }
  cmp -s laby.txt laby.avant || { echo "--corriger $1: laby.txt changed"; echec=1; }
  if [ -f sortie.avant ]; then
    cmp -s "$1" sortie.avant || { echo "--corriger $1: it changed"; echec=1; }
    rm sortie.avant
  fi
  [ -d "$(dirname "$1")" ] && provisoires_absents "$(dirname "$1")"
}

# PROGRAM FILE ARGUMENTS...: PROGRAM, the checker or the maker, run with
# ARGUMENTS that have it write disque/FILE, on a disk of 256 kB (in a mount
# namespace of its own) that holds FILE first, the maker's labyrinth of
# 10000 rooms: the new file does not fit beside it. Status 2 and the line
# of a full disk, FILE left whole and alone on the disk; a failure sets echec.
sur_disque_plein() {
  nom_du_programme=$(basename "$1")
  fichier=$2
  cp "$1" "./$nom_du_programme"
  shift 2
  $lanceur "$generateur" --salles 10000 --graine 7 >avant.txt 2>/dev/null
  mkdir disque
  unshare -m env LANCEUR="$lanceur" sh -c 'mount -t tmpfs -o size=256k tmpfs disque &&
    cp avant.txt "disque/$0" && programme=$1 && shift &&
    $LANCEUR "./$programme" "$@" >/dev/null 2>erreurs
    echo $? >statut; cp "disque/$0" apres.txt; ls -A disque >liste' \
    "$fichier" "$nom_du_programme" "$@"
  statut=$(cat statut)
  [ "$statut" = 2 ] || { echo "exit status $statut, expected 2"; echec=1; }
  printf '%s: disque/%s: disque plein\n' "$nom_du_programme" "$fichier" | cmp - erreurs ||
    { cat erreurs; echec=1; }
  cmp avant.txt apres.txt || echec=1
  [ "$(cat liste)" = "$fichier" ] || { echo "files left:"; cat liste; echec=1; }
}

# FOLDER: no temporary file is left there.
provisoires_absents() {
  if ls -A "$1" | grep -q '^\.provisoire-'; then
    echo "a temporary file is left in $1:"; ls -A "$1"; echec=1
  fi
}

# The seam's settings for a temporary file with a name, and (a setting it
# does not read) for one with none where the file system allows.
AVEC_NOM=CHAT_SOURIS_SANS_NOM_REFUSE=1

SANS_NOM=CHAT_SOURIS_SANS_NOM=
