#!/bin/sh
# The faults of the labyrinth maker, end to end: the file it writes in the
# place of another, its temporary file gone or through TMPDIR, a read back
# the system fails and a full disk, each checked for every byte written on
# both outputs, the files left and the exit status.
#   generateur.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/outils_commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    generateur_*) echo "it needs the files of Linux (/proc, /dev/full, links, mounts)" ;;
  esac
}

# The maker: a temporary name of its own, whatever the file's name and
# whatever another run leaves or writes beside it, the file's permission
# bits kept, and a system file refused.
cas_generateur_remplacement() {
  echec=0
  $lanceur "$generateur" --graine 7 >attendu 2>/dev/null
  long=$(repeter n 255)
  printf 'reste' >laby.txt.tmp
  printf 'ancien' >laby.txt
  chmod 600 laby.txt
  for fichier in "$long" laby.txt; do
    $lanceur "$generateur" --graine 7 "$fichier" >obtenu 2>erreurs
    statut=$?
    [ "$statut" = 0 ] && [ ! -s erreurs ] ||
      { echo "$fichier: status $statut"; cat erreurs; echec=1; }
    cmp attendu "$fichier" || echec=1
  done
  [ "$(cat laby.txt.tmp)" = reste ] || { echo "laby.txt.tmp was changed"; echec=1; }
  [ "$(stat -c %a laby.txt)" = 600 ] || { echo "laby.txt is now $(stat -c %a laby.txt)"; echec=1; }
  # Six runs on one file at once: each one writes it whole.
  for i in 1 2 3 4 5 6; do
    { $lanceur "$generateur" --graine 7 commun.txt 2>erreurs.$i; echo $? >statut.$i; } &
  done
  wait
  for i in 1 2 3 4 5 6; do
    [ "$(cat statut.$i)" = 0 ] && [ ! -s erreurs.$i ] ||
      { echo "run $i:"; cat erreurs.$i; echec=1; }
  done
  cmp attendu commun.txt || echec=1
  $lanceur "$generateur" --graine 7 /proc/version 2>erreurs
  printf 'generer_labyrinthe: /proc/version: %s\n' "$NON_ORDINAIRE" | cmp - erreurs ||
    { cat erreurs; echec=1; }
  provisoires_absents .
  exit $echec
}

# The temporary file, named on a file system that has no nameless files,
# gone before it could take the file's place: said as such, not as a
# missing folder, and the file left as it was.
cas_generateur_provisoire_disparu() {
  avec_interception
  printf 'ancien' >laby.txt
  CHAT_SOURIS_SANS_NOM_REFUSE=1 CHAT_SOURIS_PROVISOIRE_DISPARU=1 LD_PRELOAD=$interception "$generateur" --graine 7 laby.txt \
    >obtenu 2>erreurs
  statut=$?
  cp laby.txt obtenu
  printf 'ancien' >attendu
  echo 'generer_labyrinthe: laby.txt: le fichier provisoire écrit à côté a disparu' \
    'avant de prendre sa place' >attendu_erreurs
  comparer_et_finir_avec_erreurs 2
}

# The maker's standard output goes through a temporary file of TMPDIR's
# folder, with a name or none: with a /tmp of 16 kB and TMPDIR on a larger
# disk it is written; with TMPDIR on a disk too small, or on no folder, the
# line names that folder and says that TMPDIR chooses another, status 2 and
# nothing on standard output. No file is left there. The maker wrote into
# /tmp whatever TMPDIR said, and ran short of room there.
cas_generateur_sortie_par_tmpdir() {
  avec_montage
  avec_interception
  echec=0
  $lanceur "$generateur" --salles 2000 --graine 5 >attendu 2>/dev/null
  mkdir grand petit
  cp "$generateur" ./generer_labyrinthe
  plein="disque plein (la variable TMPDIR choisit un autre dossier)"
  for refus in "$AVEC_NOM" "$SANS_NOM"; do
    # Named from the scratch folder, which the small /tmp hides.
    for cas_tmpdir in "grand:" "petit:petit: $plein" \
      "absent:absent: dossier introuvable (la variable TMPDIR choisit un autre dossier)"; do
      tmpdir=${cas_tmpdir%%:*}
      message=${cas_tmpdir#*:}
      unshare -m env LANCEUR="$lanceur" TMPDIR="$tmpdir" "$refus" LD_PRELOAD="$interception" sh -c '
        mount -t tmpfs -o size=16k tmpfs /tmp && mount -t tmpfs -o size=16m tmpfs grand &&
        mount -t tmpfs -o size=16k tmpfs petit &&
        $LANCEUR ./generer_labyrinthe --salles 2000 --graine 5 >obtenu 2>erreurs
        echo $? >statut; ls -A grand petit /tmp >restes'
      if [ -z "$message" ]; then
        [ "$(cat statut)" = 0 ] && [ ! -s erreurs ] && cmp -s attendu obtenu ||
          { echo "TMPDIR=$tmpdir $refus: status $(cat statut)"; cat erreurs; echec=1; }
      else
        [ "$(cat statut)" = 2 ] && [ ! -s obtenu ] ||
          { echo "TMPDIR=$tmpdir $refus: status $(cat statut)"; echec=1; }
        echo "generer_labyrinthe: fichier provisoire de la sortie standard dans $message" |
          cmp -s - erreurs || { echo "TMPDIR=$tmpdir $refus:"; cat erreurs; echec=1; }
      fi
      [ -z "$(grep -v -e '^$' -e ':$' restes)" ] || { echo "left:"; cat restes; echec=1; }
    done
  done
  exit $echec
}

# A read back of the maker's file that the system fails (the seam fails every
# pread): the disk's reason and status 2, as --corriger says it, whether
# into a file, left as it was, or to standard output; never "erreur
# interne" and status 3, which are the maker's own faults.
cas_generateur_relecture_impossible() {
  avec_interception
  echec=0
  printf 'ancien' >g.txt
  disque="erreur d'entrée-sortie du disque (erreur système 5)"
  CHAT_SOURIS_RELECTURE_ECHOUE=1 LD_PRELOAD=$interception "$generateur" --salles 200 --graine 1 \
    g.txt >obtenu 2>erreurs
  statut=$?
  [ "$statut" = 2 ] || { echo "g.txt: exit status $statut, expected 2"; echec=1; }
  echo "generer_labyrinthe: g.txt: $disque" | cmp -s - erreurs || { cat erreurs; echec=1; }
  [ "$(cat g.txt)" = ancien ] || { echo "g.txt written"; echec=1; }
  provisoires_absents .
  TMPDIR=$dossier CHAT_SOURIS_RELECTURE_ECHOUE=1 LD_PRELOAD=$interception "$generateur" \
    --salles 200 --graine 1 >obtenu 2>erreurs
  statut=$?
  [ "$statut" = 2 ] && [ ! -s obtenu ] || { echo "standard output: status $statut"; echec=1; }
  echo "generer_labyrinthe: fichier provisoire de la sortie standard dans $dossier: $disque" \
    "(la variable TMPDIR choisit un autre dossier)" | cmp -s - erreurs || { cat erreurs; echec=1; }
  exit $echec
}

cas_generateur_disque_plein() {
  avec_montage
  echec=0
  sur_disque_plein "$generateur" laby.txt --salles 10000 --graine 8 disque/laby.txt
  exit $echec
}

lancer_cas
