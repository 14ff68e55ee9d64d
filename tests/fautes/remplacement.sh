#!/bin/sh
# The file --corriger and the maker both write in the place of another, end
# to end, for each of the two: a second name, an ending signal or bursts of
# them while it is written, the leftovers of earlier runs, its owner, its
# mode, its ACL and attributes, each checked for the files left, their
# rights and the exit status.
#   remplacement.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/outils_commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    remplacement_*) echo "it needs the files of Linux (/proc, /dev/full, links, mounts)" ;;
  esac
}

# A SORTIE with another name, whose bytes that name would keep: refused
# before anything is written, by --corriger and by the maker.
cas_remplacement_liens_physiques() {
  echec=0
  printf '1\n0\n0\n' >laby.txt
  printf 'ancien' >sortie.txt
  ln sortie.txt autre_nom.txt
  corriger_echoue sortie.txt "$LIENS"
  $lanceur "$generateur" --graine 7 sortie.txt >/dev/null 2>erreurs
  statut=$?
  [ "$statut" = 2 ] || { echo "generer_labyrinthe: exit status $statut, expected 2"; echec=1; }
  printf 'generer_labyrinthe: sortie.txt: %s\n' "$LIENS" | cmp - erreurs || { cat erreurs; echec=1; }
  [ "$(cat sortie.txt)" = ancien ] || { echo "sortie.txt written"; echec=1; }
  provisoires_absents .
  exit $echec
}

# A probe: true where the file system of the current folder makes files
# with no name (O_TMPFILE).
fichiers_sans_nom() {
  command -v python3 >/dev/null &&
    python3 -c 'import os; os.close(os.open(".", os.O_TMPFILE | os.O_WRONLY))' 2>/dev/null
}

# remplacer PROGRAM FOLDER [ENV...]: --corriger FOLDER/sortie.txt
# FOLDER/unix.txt, or the maker's --graine 7 into FOLDER/sortie.txt, under
# the seam with the settings ENV; its status in statut, its error output in
# erreurs (with the shell's word for a signal that ended it).
remplacer() {
  programme=$1
  dossier_cible=$2
  shift 2
  if [ "$programme" = corriger ]; then
    env "$@" LD_PRELOAD="$interception" "$verificateur" --corriger "$dossier_cible/sortie.txt" \
      "$dossier_cible/unix.txt" >/dev/null 2>erreurs
  else
    env "$@" LD_PRELOAD="$interception" "$generateur" --graine 7 "$dossier_cible/sortie.txt" \
      >/dev/null 2>erreurs
  fi
  statut=$?
}

# An ending signal in the middle of the writing of --corriger's or the
# maker's file (sent by the seam at the first write to it), whether the
# temporary file has a name or none: the signal ends the program as it
# would have, SORTIE stays as it was and no temporary file is left. SIGKILL
# leaves nothing only where the temporary has no name. A signal the program
# was started to ignore stays ignored, and the file is written.
cas_remplacement_interrompu() {
  avec_interception
  echec=0
  ulimit -c 0   # SIGQUIT's core would be a file left behind
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  sans_nom=
  fichiers_sans_nom && sans_nom=oui
  # Linux's numbers, which dash's kill -l does not give from a name.
  for signal_et_numero in INT:2 TERM:15 HUP:1 QUIT:3 XCPU:24 ALRM:14 USR1:10 USR2:12 VTALRM:26 \
    PROF:27 KILL:9; do
    signal=${signal_et_numero%:*}
    numero=${signal_et_numero#*:}
    for refus in "$AVEC_NOM" "$SANS_NOM"; do
      [ "$signal" = KILL ] && { [ -z "$sans_nom" ] || [ "$refus" != "$SANS_NOM" ]; } &&
        continue
      for programme in corriger generateur; do
        mkdir d
        cp unix.txt d/unix.txt
        printf 'ancien' >d/sortie.txt
        remplacer "$programme" d "$refus" CHAT_SOURIS_SIGNAL="$numero"
        [ "$statut" = $((128 + numero)) ] ||
          { echo "$programme, SIG$signal, $refus: status $statut"; echec=1; }
        [ "$(cat d/sortie.txt)" = ancien ] || { echo "$programme, SIG$signal: written"; echec=1; }
        [ "$(ls -A d | tr '\n' ' ')" = "sortie.txt unix.txt " ] ||
          { echo "$programme, SIG$signal, $refus: left"; ls -A d; echec=1; }
        rm -r d
      done
    done
  done
  mkdir d
  cp unix.txt d/unix.txt
  (trap '' HUP && remplacer generateur d CHAT_SOURIS_SANS_NOM_REFUSE=1 CHAT_SOURIS_SIGNAL=1 &&
    exit "$statut")
  statut=$?
  [ "$statut" = 0 ] || { echo "SIGHUP ignored: status $statut"; echec=1; }
  $lanceur "$generateur" --graine 7 | cmp - d/sortie.txt || echec=1
  [ -s erreurs ] && { cat erreurs; echec=1; }
  exit $echec
}

# Bursts of two and three ending signals of every kind, sent from outside at
# random moments while --corriger or the maker writes through a named
# temporary file (salves_de_signaux.py): 200 runs, about 3 s, and whatever
# the moment no temporary file is left and SORTIE is as it was or whole. A
# second signal come while the first one's handler ran ended the program
# before the file was removed, and five kinds were not caught at all.
cas_remplacement_salves_de_signaux() {
  avec_interception
  exiger python3 python3
  ulimit -c 0   # SIGQUIT's and SIGXCPU's cores would be files left behind
  python3 "$ici/salves_de_signaux.py" "$verificateur" "$generateur" "$interception"
}

# Leftovers of earlier runs killed outright, under the names a run of
# process number 1 (as in a container) once took: a later run, which names
# its temporary file on a file system that has no nameless ones, writes
# its file all the same, and leaves them be.
cas_remplacement_apres_des_restes() {
  avec_interception
  unshare -pf true 2>/dev/null || { echo "skipped: no PID namespace here (unshare -p, as root)"; exit 77; }
  echec=0
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  i=0
  while [ $i -lt 100 ]; do : >.provisoire-1-$i; i=$((i + 1)); done
  ls -A >avant
  for programme in corriger generateur; do
    CHAT_SOURIS_SANS_NOM_REFUSE=1 LD_PRELOAD=$interception unshare -pf sh -c '
      if [ "$0" = corriger ]; then exec "$1" --corriger sortie.txt unix.txt >/dev/null
      else exec "$2" --graine 7 sortie.txt; fi' "$programme" "$verificateur" "$generateur" \
      2>erreurs
    statut=$?
    [ "$statut" = 0 ] && [ ! -s erreurs ] || { echo "$programme: status $statut"; cat erreurs; echec=1; }
    [ -s sortie.txt ] || { echo "$programme: nothing written"; echec=1; }
    rm -f sortie.txt
    ls -A | grep -v '^erreurs$' | cmp -s - avant || { echo "$programme: files changed"; echec=1; }
  done
  exit $echec
}

# Run as root on a file of another user's, with its set-user-ID and
# set-group-ID bits: --corriger and the maker keep its owner, group and
# mode, whether the temporary file has a name or none.
cas_remplacement_proprietaire() {
  avec_interception
  if [ "$(id -u)" != 0 ] || ! id nobody >/dev/null 2>&1; then
    echo "skipped: only root may give a file to another user (and a user nobody is needed)"
    exit 77
  fi
  echec=0
  groupe=$(id -g nobody)
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  for refus in "$AVEC_NOM" "$SANS_NOM"; do
    for programme in corriger generateur; do
      printf 'ancien' >sortie.txt
      chown "nobody:$groupe" sortie.txt
      chmod 6754 sortie.txt
      remplacer "$programme" . "$refus"
      [ "$statut" = 0 ] && [ ! -s erreurs ] ||
        { echo "$programme, $refus: status $statut"; cat erreurs; echec=1; }
      [ "$(stat -c '%U %g %a' sortie.txt)" = "nobody $groupe 6754" ] ||
        { echo "$programme, $refus: $(stat -c '%U %g %a' sortie.txt)"; echec=1; }
      [ "$(cat sortie.txt)" != ancien ] || { echo "$programme: not written"; echec=1; }
    done
  done
  provisoires_absents .
  exit $echec
}

# A case run as root on a file system of ACLs and user.* attributes, which
# checks rights by access as other users (setpriv).
avec_acl() {
  if [ "$(id -u)" != 0 ]; then
    echo "skipped: only root may give a file to another user and run as one"
    exit 77
  fi
  exiger setfacl acl
  exiger setfattr attr
  exiger setpriv util-linux
  : >sonde
  if ! setfacl -m u:1234:rw sonde 2>/dev/null || ! setfattr -n user.sonde -v 1 sonde 2>/dev/null
  then
    echo "skipped: no ACL or user.* attribute on the file system of $dossier"
    exit 77
  fi
  rm sonde
  chmod 755 .
}

# UID GID COMMAND...: COMMAND run as that user and group alone.
en_tant_que() {
  uid=$1
  gid=$2
  shift 2
  setpriv --reuid="$uid" --regid="$gid" --clear-groups "$@"
}

# A file of root's and of group 2345, mode 640 but for an access ACL that
# lets user 1234 write and, through its mask, the group only read, with a
# user.* attribute and a trusted.* one, replaced by --corriger and by the
# maker, its temporary file named or not: the same ACL and user.* attribute,
# no trusted.* one, and, checked by access as each of them, user 1234 writes
# and a user of group 2345 reads but may not write. The mode copied gave the
# group the mask's rights and the ACL was lost.
cas_remplacement_acl() {
  avec_interception
  avec_acl
  echec=0
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  for refus in "$AVEC_NOM" "$SANS_NOM"; do
    for programme in corriger generateur; do
      printf 'ancien' >sortie.txt
      chown 0:2345 sortie.txt
      chmod 640 sortie.txt
      setfacl -m u:1234:rw,g::r,m::rw,o::- sortie.txt
      setfattr -n user.auteur -v chat sortie.txt
      setfattr -n trusted.essai -v 1 sortie.txt
      getfacl -n --omit-header sortie.txt >acl_avant 2>/dev/null
      remplacer "$programme" . "$refus"
      quoi="$programme, $refus"
      [ "$statut" = 0 ] && [ ! -s erreurs ] || { echo "$quoi: status $statut"; cat erreurs; echec=1; }
      [ "$(cat sortie.txt)" != ancien ] || { echo "$quoi: not written"; echec=1; }
      getfacl -n --omit-header sortie.txt 2>/dev/null | cmp -s - acl_avant ||
        { echo "$quoi: ACL"; getfacl -n sortie.txt; echec=1; }
      [ "$(getfattr --only-values -n user.auteur sortie.txt 2>/dev/null)" = chat ] ||
        { echo "$quoi: user.auteur lost"; echec=1; }
      [ -z "$(getfattr -m '^trusted\.' -d sortie.txt 2>/dev/null)" ] ||
        { echo "$quoi: trusted.essai copied"; echec=1; }
      [ "$(stat -c '%u %g %a' sortie.txt)" = "0 2345 660" ] ||
        { echo "$quoi: $(stat -c '%u %g %a' sortie.txt)"; echec=1; }
      en_tant_que 1234 1234 test -w sortie.txt || { echo "$quoi: user 1234 may not write"; echec=1; }
      en_tant_que 1235 2345 test -r sortie.txt || { echo "$quoi: the group may not read"; echec=1; }
      en_tant_que 1235 2345 test -w sortie.txt && { echo "$quoi: the group may write"; echec=1; }
    done
  done
  provisoires_absents .
  exit $echec
}

# A folder whose default ACL lets user 1236 read, over a file of mode 640
# made before it, with no ACL: the file replaced has none either, and user
# 1236 may not read it. It came back with the folder's.
cas_remplacement_acl_par_defaut() {
  avec_interception
  avec_acl
  echec=0
  mkdir partage
  chmod 755 partage
  printf '3\n1\n2\n\n2\n\n0\n' >partage/unix.txt
  for refus in "$AVEC_NOM" "$SANS_NOM"; do
    for programme in corriger generateur; do
      setfacl -k partage
      printf 'ancien' >partage/sortie.txt
      chmod 640 partage/sortie.txt
      setfacl -d -m u:1236:r partage
      remplacer "$programme" partage "$refus"
      quoi="$programme, $refus"
      [ "$statut" = 0 ] && [ ! -s erreurs ] || { echo "$quoi: status $statut"; cat erreurs; echec=1; }
      [ "$(stat -c %a partage/sortie.txt)" = 640 ] ||
        { echo "$quoi: mode $(stat -c %a partage/sortie.txt)"; echec=1; }
      getfacl -n --omit-header --skip-base partage/sortie.txt 2>/dev/null | grep -q . &&
        { echo "$quoi: an ACL"; getfacl -n partage/sortie.txt; echec=1; }
      en_tant_que 1236 1236 test -r partage/sortie.txt && { echo "$quoi: user 1236 reads"; echec=1; }
    done
  done
  provisoires_absents partage
  exit $echec
}

# An ACL or a user.* attribute that cannot be given to the new file (the seam
# fails every fsetxattr): SORTIE is not replaced, and the line says why.
cas_remplacement_acl_impossible() {
  avec_interception
  avec_acl
  echec=0
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  raison="son ACL ou ses attributs user.* ne peuvent pas passer au nouveau fichier"
  for attribut in acl user; do
    for programme in corriger generateur; do
      printf 'ancien' >sortie.txt
      chmod 640 sortie.txt
      setfacl -b sortie.txt
      case $attribut in
        acl) setfacl -m u:1234:rw sortie.txt ;;
        user) setfattr -n user.auteur -v chat sortie.txt ;;
      esac
      remplacer "$programme" . CHAT_SOURIS_ATTRIBUT_REFUSE=1
      nom=verifier_labyrinthe
      [ "$programme" = generateur ] && nom=generer_labyrinthe
      [ "$statut" = 2 ] || { echo "$programme, $attribut: status $statut"; echec=1; }
      echo "$nom: ./sortie.txt: $raison" | cmp -s - erreurs ||
        { echo "$programme, $attribut:"; cat erreurs; echec=1; }
      [ "$(cat sortie.txt)" = ancien ] || { echo "$programme, $attribut: replaced"; echec=1; }
    done
  done
  provisoires_absents .
  exit $echec
}

lancer_cas
