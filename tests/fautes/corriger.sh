#!/bin/sh
# The faults of the checker's --corriger, end to end: the mended file
# written in the place of SORTIE under limits of memory and size, on a full
# disk, without rights, refused where it stands for the file read (a link, a
# mount, an overlay, a name swapped meanwhile), and its report, each checked
# for every byte written on both outputs, the files left and the exit status.
#   corriger.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/outils_commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    *taille_limitee) echo "wine itself is killed by a file-size limit (SIGXFSZ)" ;;
    corriger_*) echo "it needs the files of Linux (/proc, /dev/full, links, mounts)" ;;
  esac
}

# SORTIE REASON: the checker's run ended with status 2, and the report of
# SORTIE with REASON is all its error output holds.
ecriture_refusee() {
  [ "$statut" = 2 ] || { echo "exit status $statut, expected 2"; echec=1; }
  erreur_d_ecriture "$1" "$2" | cmp - erreurs || { cat erreurs; echec=1; }
}

# A file of 1 GB, blanks but for its first 4 bytes, under a limit of 30 MB;
# then a word after 40 MB of blanks, which are written back byte for byte.
cas_corriger_blancs_sans_memoire() {
  limite_de_memoire_possible
  exiger truncate coreutils
  printf '1\r\n0' >creux.txt
  truncate -s 1G creux.txt
  verificateur_sous_limite -v 30000 --corriger sortie.txt creux.txt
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
  $lanceur "$generateur" --salles 10000 --graine 8 2>/dev/null | tr -d '\r' >laby.txt
  sur_disque_plein "$verificateur" sortie.txt --corriger disque/sortie.txt laby.txt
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
  comparer_et_finir 0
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
  comparer_et_finir 2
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

lancer_cas
