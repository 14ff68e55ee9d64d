#!/bin/sh
# The faults of the tools for authors, end to end: the checker, its
# --corriger and the maker on bad inputs, broken outputs and hostile
# conditions, and the file --corriger and the maker write in the place of
# another, each checked for every byte written on both outputs, the files
# left and the exit status.
#   outils.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    *taille_limitee) echo "wine itself is killed by a file-size limit (SIGXFSZ)" ;;
    verificateur_*_pleine*|verificateur_tube_ferme)
      echo "/dev/full and the error number of a closed pipe (32) are Linux's" ;;
    corriger_*|generateur_*|remplacement_*)
      echo "it needs the files of Linux (/proc, /dev/full, links, mounts)" ;;
  esac
}

# A case that mounts a file system of its own, seen by its commands alone.
avec_montage() {
  if ! unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs .' 2>/dev/null; then
    echo "skipped: no mount namespace here (unshare -m, as root)"
    exit 77
  fi
}

# EXPECTED_STATUS: the same for the checker, whose error output must be
# attendu_erreurs.
verifier_verificateur() {
  comparer obtenu "$statut" attendu "$1" || exit 1
  cmp attendu_erreurs erreurs || { echo "--- error output"; head -c 2000 erreurs; exit 1; }
  exit 0
}

# N rooms, every one with a flap to every other.
dense() {
  printf '%d\r\n' "$1"
  vers_toutes_les_autres "$1"
}

cas_verificateur_mot_de_zeros() {
  mot_de_zeros
  (ulimit -t 5 && $lanceur "$verificateur" zeros.txt >obtenu 2>erreurs)
  statut=$?
  printf 'zeros.txt:2: mot de plus de 32 caract\303\250res : le jeu le coupe, et sa suite compte comme un autre nombre\nzeros.txt: 1 salle, 1 chati\303\250re, 0 passage secret, 1 constat\nzeros.txt: 0 salle quitt\303\251e seulement par un passage secret, 0 salle atteinte seulement gr\303\242ce aux passages secrets\n' >attendu
  : >attendu_erreurs
  verifier_verificateur 1
}

cas_verificateur_memoire() {
  limite_de_memoire_possible
  printf '10000\r\n' >grand.txt
  (ulimit -v 12000 && $lanceur "$verificateur" grand.txt >obtenu 2>erreurs)
  statut=$?
  : >attendu
  printf 'verifier_labyrinthe: grand.txt: m\303\251moire insuffisante\n' >attendu_erreurs
  verifier_verificateur 2
}

# A file-size limit on the checker's output: the write fails at the limit,
# status 2, never SIGXFSZ.
cas_verificateur_taille_limitee() {
  exiger prlimit util-linux
  printf '300\r\n' >grand.txt
  $lanceur "$verificateur" grand.txt 2>/dev/null | head -c 1000 >attendu
  prlimit --fsize=1000 $lanceur "$verificateur" grand.txt >obtenu 2>erreurs
  statut=$?
  printf 'verifier_labyrinthe: sortie standard: disque plein\n' >attendu_erreurs
  verifier_verificateur 2
}

# The maker's labyrinth of 10000 rooms through a pipe, under a limit of 40 MB:
# standard input is read in blocks, and the report names it "-".
cas_verificateur_entree_standard() {
  limite_de_memoire_possible
  $lanceur "$generateur" --salles 10000 --graine 1 grand.txt || exit 1
  $lanceur "$verificateur" grand.txt | sed 's/^grand\.txt:/-:/' >attendu
  $lanceur "$generateur" --salles 10000 --graine 1 |
    (ulimit -v 40000 && $lanceur "$verificateur" - >obtenu 2>erreurs)
  statut=$?
  : >attendu_erreurs
  verifier_verificateur 0
}

# The checker's --dot on the file $1 with a full error output: the graph
# expected in attendu is written, nothing can be said, and the status is 2.
dot_sur_erreurs_pleines() {
  $lanceur "$verificateur" --dot "$1" >obtenu 2>/dev/full
  statut=$?
  : >erreurs
  : >attendu_erreurs
  verifier_verificateur 2
}

# The findings of --dot on a full error output: the whole graph is written
# all the same, then the status says the report was lost. 3000 rooms that
# lead nowhere make 6000 findings (300 kB), more than one block.
cas_verificateur_erreurs_pleines() {
  printf '3000\r\n' >grand.txt
  $lanceur "$verificateur" --dot grand.txt >attendu 2>/dev/null
  dot_sur_erreurs_pleines grand.txt
}

# The same with the findings of a small file, written only at the end.
cas_verificateur_erreurs_pleines_petit() {
  printf '2\r\n\r\n' >petit.txt
  printf 'digraph labyrinthe {\n  label="chati\303\250res : traits pleins ; passages secrets : tirets ; d\303\251part : salle 0";\n  node [shape=circle];\n  0 [shape=doublecircle];\n  1 [shape=octagon, style=filled, fillcolor=gray];\n}\n' >attendu
  dot_sur_erreurs_pleines petit.txt
}

# The checker reads regular files only, in blocks, with a small stack, and
# meets a pipe closed early with a status, not a signal.
cas_verificateur_tube() {
  mkfifo tube
  $lanceur "$verificateur" tube >obtenu 2>erreurs
  statut=$?
  : >attendu
  printf "verifier_labyrinthe: tube: ce n'est pas un fichier ordinaire (un dossier, un tube, un p\303\251riph\303\251rique)\n" >attendu_erreurs
  verifier_verificateur 2
}

# A sparse file of 1 GB (nothing but NUL bytes, blanks to the reader) under a
# limit of 100 MB: read in blocks. 8 GB would take half a minute.
cas_verificateur_creux() {
  limite_de_memoire_possible
  exiger truncate coreutils
  truncate -s 1G creux.bin
  (ulimit -v 100000 && $lanceur "$verificateur" creux.bin >obtenu 2>erreurs)
  statut=$?
  printf 'creux.bin:1: nombre de salles 0 hors limites (1 \303\240 10000) : le jeu refuse ce fichier\ncreux.bin: labyrinthe illisible, 1 constat\n' >attendu
  : >attendu_erreurs
  verifier_verificateur 1
}

# The graph of 300 rooms, 90 000 arrows (1.5 MB), into a pipe whose reader
# takes 10 bytes and goes.
cas_verificateur_tube_ferme() {
  dense 300 >dense.txt
  { $lanceur "$verificateur" --dot dense.txt 2>erreurs; echo $? >statut_verificateur; } |
    head -c 10 >obtenu
  statut=$(cat statut_verificateur)
  printf 'digraph la' >attendu
  printf 'verifier_labyrinthe: sortie standard: la sortie est ferm\303\251e\n' >attendu_erreurs
  verifier_verificateur 2
}

cas_verificateur_pile() {
  [ "$construction" = sanitizer ] && { echo "skipped: AddressSanitizer needs a larger stack"; exit 77; }
  une_salle
  (ulimit -s 64 && $lanceur "$verificateur" une_salle.txt >obtenu 2>erreurs)
  statut=$?
  printf 'une_salle.txt: 1 salle, 1 chati\303\250re, 1 passage secret, aucun constat\nune_salle.txt: 0 salle quitt\303\251e seulement par un passage secret, 0 salle atteinte seulement gr\303\242ce aux passages secrets\n' >attendu
  : >attendu_erreurs
  verifier_verificateur 0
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

# SORTIE REASON: the checker's run ended with status 2, and the report of
# SORTIE with REASON is all its error output holds.
ecriture_refusee() {
  [ "$statut" = 2 ] || { echo "exit status $statut, expected 2"; echec=1; }
  erreur_d_ecriture "$1" "$2" | cmp - erreurs || { cat erreurs; echec=1; }
}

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

# FOLDER: no temporary file is left there.
provisoires_absents() {
  if ls -A "$1" | grep -q '^\.provisoire-'; then
    echo "a temporary file is left in $1:"; ls -A "$1"; echec=1
  fi
}

# A file of 1 GB, blanks but for its first 4 bytes, under a limit of 30 MB;
# then a word after 40 MB of blanks, which are written back byte for byte.
cas_corriger_blancs_sans_memoire() {
  limite_de_memoire_possible
  exiger truncate coreutils
  printf '1\r\n0' >creux.txt
  truncate -s 1G creux.txt
  (ulimit -v 30000 && $lanceur "$verificateur" --corriger sortie.txt creux.txt >obtenu 2>erreurs)
  statut=$?
  {
    echo 'creux.txt:2: corrigé : blancs avant la fin de ligne retirés'
    echo 'sortie.txt: 1 salle, 1 chatière, 0 passage secret, aucun constat'
    echo 'sortie.txt: 0 salle quittée seulement par un passage secret,' \
      '0 salle atteinte seulement grâce aux passages secrets'
  } >attendu
  printf '1\r\n0' | cmp - sortie.txt || { echo "--- sortie.txt"; exit 1; }
  comparer obtenu "$statut" attendu 0 erreurs || exit 1
  { printf '1\r\n0'; head -c 41943040 /dev/zero; printf '0 \r\n'; } >blancs.txt
  (ulimit -v 30000 &&
    $lanceur "$verificateur" --corriger sortie.txt blancs.txt >/dev/null 2>erreurs)
  statut=$?
  [ "$statut" = 0 ] || { echo "exit status $statut, expected 0"; cat erreurs; exit 1; }
  { printf '1\r\n0'; head -c 41943040 /dev/zero; printf '0\r\n'; } | cmp - sortie.txt
}

# SORTIE standing for the file read, as a link, a second name, or a name
# mounted on it; then a name that is no regular file, or in no folder.
cas_corriger_sortie_refusee() {
  echec=0
  printf '1\n0\n0\n' >laby.txt
  ln -s laby.txt lien.txt
  ln laby.txt second.txt
  mkfifo tube
  mkdir dossier
  corriger_echoue laby.txt "$LE_LU"
  corriger_echoue ./laby.txt "$LE_LU"
  corriger_echoue lien.txt "$LE_LU"
  corriger_echoue second.txt "$LE_LU"
  for sortie in /dev/full /dev/null tube dossier dossier/ /proc/version /dev/stdout; do
    corriger_echoue "$sortie" "$NON_ORDINAIRE"
  done
  [ -p tube ] && [ -d dossier ] && [ -L lien.txt ] || { echo "a name was replaced"; echec=1; }
  corriger_echoue absent/sortie.txt "dossier introuvable"
  corriger_echoue laby.txt/sortie.txt \
    "une partie du chemin n'est pas un dossier (erreur système 20)"
  exit $echec
}

cas_corriger_sortie_montee() {
  avec_montage
  echec=0
  printf '1\n0\n0\n' >laby.txt
  : >monte.txt
  cp "$verificateur" ./verifier_labyrinthe
  unshare -m env LANCEUR="$lanceur" sh -c 'mount --bind laby.txt monte.txt &&
    exec $LANCEUR ./verifier_labyrinthe --corriger monte.txt laby.txt' >obtenu 2>erreurs
  statut=$?
  ecriture_refusee monte.txt "$LE_LU"
  printf '1\n0\n0\n' | cmp - laby.txt || echec=1
  [ -s monte.txt ] && { echo "monte.txt written"; echec=1; }
  provisoires_absents .
  exit $echec
}

# SORTIE swapped for a link to the file read once its name has been
# checked, when the temporary file is made: still refused, and neither it
# nor SORTIE is ever opened for writing.
cas_corriger_sortie_echangee() {
  avec_interception
  echec=0
  printf '1\n0\n0\n' >laby.txt
  : >sortie.txt
  ln -s laby.txt lien.txt
  CHAT_SOURIS_ECHANGE_A_LA_CREATION=sortie.txt:lien.txt CHAT_SOURIS_JOURNAL=journal \
    LD_PRELOAD=$interception "$verificateur" --corriger sortie.txt laby.txt >obtenu 2>erreurs
  statut=$?
  ecriture_refusee sortie.txt "$LE_LU"
  printf '1\n0\n0\n' | cmp - laby.txt || echec=1
  [ -L sortie.txt ] || { echo "sortie.txt is no longer the link"; echec=1; }
  temporaire='^\(open \.provisoire-\|sans nom \.$\)'
  grep -q "$temporaire" journal || { echo "no temporary file made:"; cat journal; echec=1; }
  grep -v "$temporaire" journal && { echo "opened for writing, above"; echec=1; }
  provisoires_absents .
  exit $echec
}

# A full disk and a file-size limit while the mended file is written: an
# existing SORTIE, a labyrinth itself, stays whole.
cas_corriger_disque_plein() {
  avec_montage
  echec=0
  $lanceur "$generateur" --salles 10000 --graine 7 >avant.txt 2>/dev/null
  $lanceur "$generateur" --salles 10000 --graine 8 2>/dev/null | tr -d '\r' >laby.txt
  mkdir disque
  cp "$verificateur" ./verifier_labyrinthe
  unshare -m env LANCEUR="$lanceur" sh -c 'mount -t tmpfs -o size=256k tmpfs disque && cp avant.txt disque/sortie.txt &&
    $LANCEUR ./verifier_labyrinthe --corriger disque/sortie.txt laby.txt >obtenu 2>erreurs
    echo $? >statut; cp disque/sortie.txt apres.txt; ls -A disque >liste'
  statut=$(cat statut)
  ecriture_refusee disque/sortie.txt "disque plein"
  cmp avant.txt apres.txt || echec=1
  [ "$(cat liste)" = sortie.txt ] || { echo "files left:"; cat liste; echec=1; }
  exit $echec
}

cas_corriger_taille_limitee() {
  exiger prlimit util-linux
  echec=0
  $lanceur "$generateur" --salles 3000 --graine 7 2>/dev/null | tr -d '\r' >laby.txt
  printf '1\r\n0\r\n0\r\n' >sortie.txt
  prlimit --fsize=10000 $lanceur "$verificateur" --corriger sortie.txt laby.txt >obtenu 2>erreurs
  statut=$?
  ecriture_refusee sortie.txt "disque plein"
  printf '1\r\n0\r\n0\r\n' | cmp - sortie.txt || echec=1
  provisoires_absents .
  exit $echec
}

# No right to write in the folder of SORTIE, or to write SORTIE itself.
cas_corriger_sans_droit() {
  echec=0
  mkdir ferme
  printf '1\n0\n0\n' >laby.txt
  printf '1\r\n0\r\n0\r\n' >ferme/sortie.txt
  mkdir ouvert
  printf '1\r\n0\r\n0\r\n' >ouvert/lecture_seule.txt
  chmod 555 ferme
  chmod 777 ouvert
  chmod 444 ouvert/lecture_seule.txt
  chmod 755 .
  if [ "$(id -u)" = 0 ]; then
    if ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
      echo "skipped: running as root without setpriv or a user nobody to run as"
      exit 77
    fi
    chmod 644 laby.txt
    cp "$verificateur" ./verifier_labyrinthe
    lanceur="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups $lanceur"
    verificateur=./verifier_labyrinthe
  fi
  corriger_echoue ferme/sortie.txt "accès refusé"
  corriger_echoue ouvert/lecture_seule.txt "accès refusé"
  exit $echec
}

# Blanks begun in an earlier block that cannot be read again (the seam fails
# every read at a given place): FICHIER is said unreadable, and nothing is
# written, nor read past the block in hand.
cas_corriger_relecture_impossible() {
  avec_interception
  echec=0
  { printf '1\r\n0'; repeter ' ' 300000; printf '0\r\n'; } >blancs.txt
  CHAT_SOURIS_RELECTURE_ECHOUE=1 LD_PRELOAD=$interception "$verificateur" \
    --corriger sortie.txt blancs.txt >obtenu 2>erreurs
  statut=$?
  ecriture_refusee blancs.txt "erreur d'entrée-sortie du disque (erreur système 5)"
  [ -s obtenu ] && { echo "unexpected standard output"; echec=1; }
  [ -e sortie.txt ] && { echo "sortie.txt made"; echec=1; }
  provisoires_absents .
  exit $echec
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

# The file read seen through an overlay mount of its folder, which shows it
# with the same inode on another device: refused both ways.
cas_corriger_sortie_superposee() {
  avec_montage
  echec=0
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  mkdir bas haut travail vue
  cp unix.txt bas/f.txt
  cp "$verificateur" ./verifier_labyrinthe
  for paire in 'bas/f.txt vue/f.txt' 'vue/f.txt bas/f.txt'; do
    set -- $paire
    unshare -m env LANCEUR="$lanceur" sh -c 'mount -t overlay overlay \
      -o lowerdir=bas,upperdir=haut,workdir=travail vue 2>/dev/null || exit 77
      exec $LANCEUR ./verifier_labyrinthe --corriger "$0" "$1"' "$1" "$2" >obtenu 2>erreurs
    statut=$?
    [ "$statut" = 77 ] && { echo "skipped: no overlay file system here"; exit 77; }
    ecriture_refusee "$1" "$LE_LU"
  done
  cmp unix.txt bas/f.txt || echec=1
  [ -z "$(ls -A haut)" ] || { echo "written above the overlay:"; ls -A haut; echec=1; }
  provisoires_absents bas
  exit $echec
}

# The file read copied, with its time, onto another file system of the same
# kind (two fresh tmpfs number their first file alike: inode 2 on both),
# then seen there through a bind mount too: another file each time, which
# --corriger mends, where the copy was refused as the file read itself.
cas_corriger_copie_sur_un_autre_disque() {
  avec_montage
  echec=0
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  printf '3\r\n1\r\n2\r\n\r\n2\r\n\r\n0\r\n' >crlf.txt
  mkdir ta tb lien
  cp "$verificateur" ./verifier_labyrinthe
  for sortie in tb/laby.txt lien/laby.txt; do
    unshare -m env LANCEUR="$lanceur" sh -c 'mount -t tmpfs tmpfs ta && mount -t tmpfs tmpfs tb &&
      mount --bind tb lien && cp unix.txt ta/laby.txt && cp -p ta/laby.txt tb/laby.txt &&
      $LANCEUR ./verifier_labyrinthe --corriger "$0" ta/laby.txt >obtenu 2>erreurs
      echo $? >statut; cp "$0" corrige.txt; cp ta/laby.txt lu.txt' "$sortie"
    [ "$(cat statut)" = 0 ] && [ ! -s erreurs ] ||
      { echo "$sortie: status $(cat statut)"; cat erreurs; echec=1; }
    cmp crlf.txt corrige.txt || { echo "$sortie: not mended"; echec=1; }
    cmp unix.txt lu.txt || { echo "$sortie: the file read changed"; echec=1; }
  done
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

# The seam's settings for a temporary file with a name, and (a setting it
# does not read) for one with none where the file system allows.
AVEC_NOM=CHAT_SOURIS_SANS_NOM_REFUSE=1
SANS_NOM=CHAT_SOURIS_SANS_NOM=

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

# SORTIE swapped for another labyrinth, with findings, right after the
# mended file took its place: the report is that of the bytes written.
cas_corriger_verdict_des_octets_ecrits() {
  avec_interception
  printf '3\n1\n2\n\n2\n\n0\n' >unix.txt
  printf '2\r\n\r\n\r\n' >autre.txt
  CHAT_SOURIS_APRES_RENOMMAGE=sortie.txt:autre.txt LD_PRELOAD=$interception \
    "$verificateur" --corriger sortie.txt unix.txt >obtenu 2>erreurs
  statut=$?
  {
    echo 'unix.txt:1: corrigé : fin de ligne Unix changée en CR LF (7 lignes en tout)'
    echo 'sortie.txt: 3 salles, 2 chatières, 2 passages secrets, aucun constat'
    echo 'sortie.txt: 1 salle quittée seulement par un passage secret,' \
      '0 salle atteinte seulement grâce aux passages secrets'
  } >attendu
  verifier 0
}

# The report lost after SORTIE was replaced: the error output says SORTIE
# was written, then why the report was lost.
cas_corriger_rapport_perdu() {
  [ -w /dev/full ] || { echo "skipped: no /dev/full here"; exit 77; }
  printf '1\n0\n0\n' >laby.txt
  $lanceur "$verificateur" --corriger sortie.txt laby.txt >/dev/full 2>erreurs
  statut=$?
  printf '1\r\n0\r\n0\r\n' | cmp - sortie.txt || exit 1
  cp erreurs obtenu
  {
    echo 'verifier_labyrinthe: sortie.txt: fichier corrigé écrit, rapport incomplet : disque plein'
    echo 'verifier_labyrinthe: sortie standard: disque plein'
  } >attendu
  : >erreurs
  verifier 2
}

# The maker's labyrinth of 10000 rooms with Unix line ends, mended under an
# address space of 7 to 40 MB: either SORTIE is left as it was and the
# lack of memory is said about FICHIER, or it is replaced and its
# "corrigé" line reported, with the lack of memory, if any, said about
# SORTIE written. No temporary file is left.
cas_corriger_sans_memoire() {
  limite_de_memoire_possible
  exiger prlimit util-linux
  echec=0
  $lanceur "$generateur" --salles 10000 --graine 1 2>/dev/null | tr -d '\r' >unix.txt
  $lanceur "$verificateur" --corriger corrige.txt unix.txt >rapport 2>&1 || exit 1
  ligne_corrige=$(head -n 1 rapport)
  for mo in $(seq 7 40); do
    echo ancien >sortie.txt
    prlimit --as=$((mo * 1000000)) "$verificateur" --corriger sortie.txt unix.txt >obtenu 2>erreurs
    statut=$?
    if cmp -s sortie.txt corrige.txt && [ "$(head -n 1 obtenu)" = "$ligne_corrige" ]; then
      case $statut in
        0) [ ! -s erreurs ] ;;
        2) echo 'verifier_labyrinthe: sortie.txt: fichier corrigé écrit, rapport incomplet :' \
             'mémoire insuffisante' | cmp -s - erreurs ;;
        *) false ;;
      esac
    elif [ "$(cat sortie.txt)" = ancien ] && [ ! -s obtenu ]; then
      [ "$statut" = 127 ] ||
        { [ "$statut" = 2 ] &&
          echo 'verifier_labyrinthe: unix.txt: mémoire insuffisante' | cmp -s - erreurs; }
    else
      false
    fi || { echo "under $mo MB: status $statut, $(head -c 300 erreurs)"; echec=1; }
    provisoires_absents .
  done
  exit $echec
}

# Under a lack of memory in the middle of --corriger, with each of the
# standard descriptors closed or not: no file the program opens takes a
# closed one's number, so the report of the lack of memory goes to the
# error output if it is open and into no file; the temporary file, named or
# not, is removed, and SORTIE never made.
cas_corriger_sans_memoire_descripteurs_fermes() {
  limite_de_memoire_possible
  avec_interception
  exiger prlimit util-linux
  echec=0
  { printf '3\n1'; repeter ' ' 400000; printf '2\n\n2\n\n0\n'; } >blancs.txt
  manque=$(printf 'verifier_labyrinthe: blancs.txt: m\303\251moire insuffisante')
  # With memory enough, a closed standard output loses the report.
  sortie_fermee=$(printf '%s\n%s' \
    'verifier_labyrinthe: sortie.txt: fichier corrigé écrit, rapport incomplet : la sortie est fermée' \
    'verifier_labyrinthe: sortie standard: la sortie est fermée')
  for fermes in '' '<&-' '>&-' '2>&-' '<&- >&-' '<&- 2>&-' '>&- 2>&-' '<&- >&- 2>&-'; do
    for refus in "$AVEC_NOM" "$SANS_NOM"; do
      manques=0
      for ko in $(seq 6000 100 7000); do
        eval "env $refus LD_PRELOAD=\$interception prlimit --as=$((ko * 1024)) \
          \"\$verificateur\" --corriger sortie.txt blancs.txt $fermes" >sortie 2>erreurs
        statut=$?
        case $fermes in *'2>&-'*) : >erreurs ;; esac
        case $statut in
          0 | 1 | 127) ;;
          # Where the error output is closed, the status alone tells.
          2) { [ ! -s erreurs ] || [ "$(cat erreurs)" = "$manque" ]; } && manques=$((manques + 1))
             if [ -s erreurs ] && [ "$(cat erreurs)" != "$manque" ] &&
               ! printf '%s\n' "$sortie_fermee" | cmp -s - erreurs; then
               echo "'$fermes' $refus under $ko KB: $(head -c 200 erreurs)"; echec=1
             fi ;;
          *) echo "'$fermes' $refus under $ko KB: status $statut"; echec=1 ;;
        esac
        restes=$(ls -A | grep -v -e '^blancs\.txt$' -e '^sortie$' -e '^erreurs$' -e '^sortie\.txt$')
        [ -n "$restes" ] && { echo "'$fermes' $refus under $ko KB, left: $restes"; echec=1; }
        [ -f sortie.txt ] && grep -q moire sortie.txt && { echo "'$fermes': message in SORTIE"; echec=1; }
        rm -f sortie.txt
      done
      [ "$manques" -gt 0 ] || { echo "'$fermes' $refus: memory never ran short"; echec=1; }
    done
  done
  exit $echec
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
  verifier_verificateur 2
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
  $lanceur "$generateur" --salles 10000 --graine 7 >avant.txt 2>/dev/null
  mkdir disque
  cp "$generateur" ./generer_labyrinthe
  unshare -m env LANCEUR="$lanceur" sh -c 'mount -t tmpfs -o size=256k tmpfs disque && cp avant.txt disque/laby.txt &&
    $LANCEUR ./generer_labyrinthe --salles 10000 --graine 8 disque/laby.txt 2>erreurs
    echo $? >statut; cp disque/laby.txt apres.txt; ls -A disque >liste'
  [ "$(cat statut)" = 2 ] || { echo "exit status $(cat statut), expected 2"; echec=1; }
  printf 'generer_labyrinthe: disque/laby.txt: disque plein\n' | cmp - erreurs ||
    { cat erreurs; echec=1; }
  cmp avant.txt apres.txt || echec=1
  [ "$(cat liste)" = laby.txt ] || { echo "files left:"; cat liste; echec=1; }
  exit $echec
}

lancer_cas
