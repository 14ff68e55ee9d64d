#!/bin/sh
# Bad inputs, broken outputs and hostile conditions, end to end: runs the game
# (or its checker) on one case and checks every byte it writes, what it writes
# to standard error (nothing, for the game), and its exit status.
#   fautes.sh GAME CASE
# Each case is a function cas_CASE below, run in a fresh temporary folder; it
# writes the answers (reponses), the labyrinths it names and the expected
# bytes (attendu), then calls jouer and verifier. tests/CMakeLists.txt
# registers one test per cas_ function. A case that cannot run here prints
# why and exits 77 (skipped). The checker is the one beside GAME. The
# environment tells about the build:
#   CHAT_SOURIS_SYSTEME        the system it is for (CMake's name), Linux by default;
#   CHAT_SOURIS_CONSTRUCTION   simple, sanitizer or emulateur;
#   CHAT_SOURIS_LANCEUR        a command the programs run under (an emulator);
#   CHAT_SOURIS_INTERCEPTION   the seam interception.cpp, built as a library.
set -u
ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../comparer.sh"
jeu=$1
cas=$2
systeme=${CHAT_SOURIS_SYSTEME:-Linux}
construction=${CHAT_SOURIS_CONSTRUCTION:-simple}
lanceur=${CHAT_SOURIS_LANCEUR:-}
interception=${CHAT_SOURIS_INTERCEPTION:-}
case $jeu in /*) ;; *) jeu=$(pwd)/$jeu ;; esac
exe=
case $jeu in *.exe) exe=.exe ;; esac
verificateur=$(dirname "$jeu")/verifier_labyrinthe$exe
generateur=$(dirname "$jeu")/generer_labyrinthe$exe
dossier=$(mktemp -d)
trap 'chmod -R u+rwx "$dossier"; rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    entree_fermee) echo "a closed descriptor's error number is Linux's (9, EBADF; wine gives 22)" ;;
    fichier_interdit) echo "it runs the game as the user nobody, who has no wine prefix" ;;
    nom_avec_blancs) echo "Windows drops the blanks that end a file name" ;;
    nom_par_lien) echo "Windows names a program by the link it was started through" ;;
    *taille_limitee) echo "wine itself is killed by a file-size limit (SIGXFSZ)" ;;
    verificateur_*_pleine*|verificateur_sortie_fermee|verificateur_tube_ferme)
      echo "/dev/full and the error numbers of a closed descriptor or pipe (9, 32) are Linux's" ;;
    corriger_*|generateur_*|remplacement_*)
      echo "it needs the files of Linux (/proc, /dev/full, links, mounts)" ;;
  esac
}
raison=$(linux_seulement "$cas")
if [ "$systeme" != Linux ] && [ -n "$raison" ]; then
  echo "skipped on $systeme: $raison"
  exit 77
fi

# A case that limits the memory with ulimit -v: AddressSanitizer and the
# emulators reserve address space of their own, far beyond any such limit.
limite_de_memoire_possible() {
  case $construction in
    sanitizer) echo "skipped: AddressSanitizer reserves terabytes of address space"; exit 77 ;;
    emulateur) echo "skipped: the emulator reserves the program's address space itself"; exit 77 ;;
  esac
}

# A case that loads the seam into the game.
avec_interception() {
  if [ -z "$interception" ] || [ "$construction" = emulateur ]; then
    echo "skipped: the seam is loaded only into a program that runs natively on Linux"
    exit 77
  fi
  # It comes before AddressSanitizer's runtime, which then must not object.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
  export ASAN_OPTIONS
}

# A case that mounts a file system of its own, seen by its commands alone.
avec_montage() {
  if ! unshare -m sh -c 'mount -t tmpfs -o size=16k tmpfs .' 2>/dev/null; then
    echo "skipped: no mount namespace here (unshare -m, as root)"
    exit 77
  fi
}

avec_commande() {
  command -v "$1" >/dev/null || { echo "skipped: $1 is missing (Debian package $2)"; exit 77; }
}

# The game's texts, as printf formats.
BANNIERE='------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------\r\n\r\nVoulez vous commencer une partie(C) ou quitter(Q): '
NOM='Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n'
NIVEAU='veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)'
FIN='\r\n'
SALLE='dans quelle salle voulez vous aller? : '
# A turn at level F in the room of une_salle.txt, whose flap and secret
# passage lead back into it, with the mouse there too (the only room).
CHAT='vous etes dans la salle: 0 vous avez  4.00000000000000E+0000 reserve(s)\r\n'
CHAT="$CHAT"'vous mesure taille  1.00000000000000E+0000 vous etes fatigue a  0.00000000000000E+0000 pour 100\r\n'
SEPARATEUR='-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*\r\n'
TOUR="$CHAT"'vous pouvez passer de la salle 0 a la salle 0 par une chatiere\r\n'
TOUR="$TOUR"'vous pouvez passer de la salle 0 a la salle 0 par un passage secret\r\n'
TOUR="$TOUR"'vous pouver marcher sur une dalle qui ouvre la salle n : 0\r\n'"$SEPARATEUR"
TOUR="$TOUR"'la souris est dans la salle : 0\r\nquelle action voulez vous acomplir?\r\n'
TOUR="$TOUR"'1: passer sous une chatiere\r\n2: passer dans un passage secret\r\n3: se nourrir\r\n'
TOUR="$TOUR"'4: accumuler de la nouriture dans vos reserves\r\n'
TOUR="$TOUR"'5: marcher sur une dalle pour ouvrir un passage\r\n6:ne rien faire            choix : '
GAGNE='FELICITATION,................YOU WIN!!!!!!!!!\r\n'

# The fatal report: its address, its text, and its class (EInOutError by default).
rapport() {
  printf 'Exception %s dans le module %s \340 %s.\n%s.\r\n' "${3:-EInOutError}" \
    "$(basename "$jeu")" "$1" "$2"
}
SAISIE=$(printf 'Saisie num\351rique incorrecte')
REFUS=$(printf 'Acc\350s au fichier refus\351')

# Answers, one per argument, each ended by CR LF.
repondre() {
  for reponse in "$@"; do printf '%s\r\n' "$reponse"; done >reponses
}

# One room, with a flap and a secret passage back into itself.
une_salle() {
  printf '1\r\n0\r\n0\r\n' >"${1:-une_salle.txt}"
}

# What the game writes for une_salle.txt up to its level question: the
# banner, the name question COUNT times, the listing, the level question,
# then what follows (a printf format; a line end by default).
une_salle_attendue() {
  printf -- "$BANNIERE"
  i=0
  while [ "$i" -lt "$1" ]; do printf -- "$NOM"; i=$((i + 1)); done
  printf -- "(TRUE 5 TRUE) \r\n$NIVEAU${2-$FIN}"
}

# The same character, COUNT times.
repeter() {
  awk -v c="$1" -v n="$2" 'BEGIN { s = c; while (length(s) < n) s = s s; printf "%s", substr(s, 1, n) }'
}

# The game, started under the launcher, if any.
lancer() {
  $lanceur "$jeu" "$@"
}

jouer() {
  lancer <reponses >obtenu 2>erreurs
  statut=$?
}

# The food of a room is drawn at random: the lines that show it are left out
# of what the game wrote before comparing.
sans_hasard() {
  grep -av -e '^le chat peu accumule' -e '^il y a ' obtenu >obtenu.filtre
  mv obtenu.filtre obtenu
}

# EXPECTED_STATUS: compares what the game wrote with attendu, and ends the case.
verifier() {
  comparer obtenu "$statut" attendu "$1" erreurs
  exit $?
}

# EXPECTED_STATUS: the same for the checker, whose error output must be
# attendu_erreurs.
verifier_verificateur() {
  comparer obtenu "$statut" attendu "$1" || exit 1
  cmp attendu_erreurs erreurs || { echo "--- error output"; head -c 2000 erreurs; exit 1; }
  exit 0
}

# The listing of N rooms: the cell ITSELF where a room meets itself, OTHER
# everywhere else.
liste_uniforme() {
  awk -v n="$1" -v soi="$2" -v autre="$3" 'BEGIN {
    for (i = 0; i < n; i++) {
      for (j = 0; j < n; j++) printf "%s", i == j ? soi : autre
      printf "\r\n"
    }
  }'
}

# The listing of N rooms with no passage at all.
liste_sans_passage() {
  liste_uniforme "$1" '(TRUE 0 FALSE) ' '(FALSE 0 FALSE) '
}

# N lines of a labyrinth of N rooms, each room's naming every other room.
vers_toutes_les_autres() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++) {
      s = ""
      for (j = 0; j < n; j++) if (j != i) s = s (s == "" ? "" : " ") j
      printf "%s\r\n", s
    }
  }'
}

# N rooms, every one with a flap to every other.
dense() {
  printf '%d\r\n' "$1"
  vers_toutes_les_autres "$1"
}

# Broken outputs: a write that fails ends the game with status 1, never a signal.

cas_sortie_fermee() {
  repondre q
  lancer <reponses >&- 2>erreurs
  statut=$?
  : >attendu; : >obtenu   # nothing can be written
  verifier 1
}

cas_sortie_pleine() {
  [ -w /dev/full ] || { echo "skipped: no /dev/full here"; exit 77; }
  repondre q
  lancer <reponses >/dev/full 2>erreurs
  statut=$?
  : >attendu; : >obtenu
  verifier 1
}

# A closed standard input is no end of input: reading it fails (EBADF).
cas_entree_fermee() {
  lancer <&- >obtenu 2>erreurs
  statut=$?
  { printf -- "$BANNIERE"; rapport 00401C10 'Erreur E/S 9'; } >attendu
  verifier 1
}

# The reader takes 10 bytes and goes; the listing of 300 rooms (1.4 MB) cannot
# fit in the pipe, so the game writes after the reader has gone.
cas_tube_ferme() {
  printf '300\r\n' >grand.txt
  repondre c grand.txt F ''
  { lancer <reponses 2>erreurs; echo $? >statut_jeu; } | head -c 10 >obtenu
  statut=$(cat statut_jeu)
  printf '%s' ---------- >attendu
  verifier 1
}

# Bad file names: asked again, as a name of no file.

cas_fichier_interdit() {
  une_salle interdit.txt
  chmod 000 interdit.txt
  chmod 755 .
  repondre c interdit.txt
  cp "$jeu" ./chat_souris
  if [ "$(id -u)" != 0 ]; then
    $lanceur ./chat_souris <reponses >obtenu 2>erreurs
  elif command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    # root reads every file: the game runs as the unprivileged user nobody.
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
      $lanceur ./chat_souris <reponses >obtenu 2>erreurs
  else
    echo "skipped: running as root without setpriv or a user nobody to run as"
    exit 77
  fi
  statut=$?
  { printf -- "$BANNIERE$NOM"; rapport 00401B10 "$REFUS"; } >attendu
  verifier 1
}

cas_nom_dossier() {
  mkdir sous_dossier
  une_salle
  repondre c . .. sous_dossier une_salle.txt
  jouer
  une_salle_attendue 4 >attendu
  verifier 0
}

# Only a regular file is a labyrinth: /dev/zero would be read forever and a
# pipe with no writer would hang the game, so both are asked again.
cas_nom_peripherique() {
  mkfifo tube
  une_salle
  repondre c /dev/zero /dev/null tube une_salle.txt
  jouer
  une_salle_attendue 4 >attendu
  verifier 0
}

# Longer than NAME_MAX (255), then than PATH_MAX (4096) in short parts; a
# name of exactly 255 characters is a name like any other.
cas_nom_long() {
  long=$(repeter b 255)
  une_salle "$long"
  repondre c "$(repeter a 256)" "$(repeter ./ 6000)une_salle.txt" "$long"
  jouer
  une_salle_attendue 3 >attendu
  verifier 0
}

cas_nom_avec_blancs() {
  une_salle ' mon  labyrinthe.txt '
  repondre c 'mon  labyrinthe.txt' ' mon  labyrinthe.txt '
  jouer
  une_salle_attendue 2 >attendu
  verifier 0
}

cas_million_nom() {
  repondre c "$(repeter x 1000000)"
  jouer
  printf -- "$BANNIERE$NOM$NOM$FIN" >attendu
  verifier 0
}

# Code 26 ends the input: nothing after it is read, in answers or in a file.

cas_code26_menu() {
  printf '\032q\r\n' >reponses
  jouer
  printf -- "$BANNIERE$FIN" >attendu
  verifier 0
}

cas_code26_nom() {
  une_salle la
  printf 'c\r\nla\032une_salle.txt\r\nF\r\n' >reponses
  jouer
  une_salle_attendue 1 >attendu
  verifier 0
}

cas_code26_fichier() {
  printf '3\r\n1\r\n2\032abc\r\n0\r\n' >laby.txt
  repondre c laby.txt
  jouer
  printf -- "$BANNIERE$NOM%s\r\n%s\r\n%s\r\n$NIVEAU$FIN" \
    '(TRUE 0 FALSE) (TRUE 5 FALSE) (FALSE 0 FALSE) ' \
    '(FALSE 0 FALSE) (TRUE 0 FALSE) (TRUE 5 FALSE) ' \
    '(FALSE 0 FALSE) (FALSE 0 FALSE) (TRUE 0 FALSE) ' >attendu
  verifier 0
}

# Lines of a million characters: a letter answer is its first character and a
# number its first 32, the rest of the line is dropped; in a file the cut
# token goes on as the next one.

cas_million_zeros() {
  une_salle
  repondre "C$(repeter x 999999)" une_salle.txt F '' "$(repeter 0 1000000)"
  jouer
  sans_hasard
  une_salle_attendue 1 "$TOUR$SEPARATEUR$GAGNE$BANNIERE$FIN" >attendu
  verifier 0
}

cas_million_chiffres() {
  une_salle
  repondre c une_salle.txt F '' "$(repeter 9 1000000)"
  jouer
  sans_hasard
  { une_salle_attendue 1 "$TOUR"; rapport 00401A10 "$SAISIE"; } >attendu
  verifier 1
}

cas_million_fichier() {
  { printf '2\r\n'; repeter 0 999999; printf '1\r\n'; } >laby.txt
  repondre c laby.txt
  jouer
  printf -- "$BANNIERE$NOM(TRUE 5 FALSE) (TRUE 5 FALSE) \r\n(FALSE 0 FALSE) (TRUE 0 FALSE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

# A word of 16 MiB of zeros in a file of one room: each cut of 32 zeros is
# read as a number, for a word's time, not a scan of the whole block read.
# About 0.05 s, where it took a minute: a limit of 5 s of processor time
# tells them apart on any machine, but under an emulator, whose own time
# it counts.
mot_de_zeros() {
  if [ "$construction" = emulateur ]; then
    echo "skipped: the limit would count the emulator's processor time"
    exit 77
  fi
  { printf '1\r\n'; head -c 16777216 /dev/zero | tr '\0' 0; printf '\r\n'; } >zeros.txt
}

cas_mot_de_zeros() {
  mot_de_zeros
  repondre c zeros.txt
  (ulimit -t 5 && lancer <reponses >obtenu 2>erreurs)
  statut=$?
  printf -- "$BANNIERE$NOM(TRUE 5 FALSE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

cas_verificateur_mot_de_zeros() {
  mot_de_zeros
  (ulimit -t 5 && $lanceur "$verificateur" zeros.txt >obtenu 2>erreurs)
  statut=$?
  printf 'zeros.txt:2: mot de plus de 32 caract\303\250res : le jeu le coupe, et sa suite compte comme un autre nombre\nzeros.txt: 1 salle, 1 chati\303\250re, 0 passage secret, 1 constat\nzeros.txt: 0 salle quitt\303\251e seulement par un passage secret, 0 salle atteinte seulement gr\303\242ce aux passages secrets\n' >attendu
  : >attendu_erreurs
  verifier_verificateur 1
}

# The most rooms a labyrinth may have, with flaps from 0 to 1 and from 9999
# to 0: its listing of 10^8 cells (1.6 GB) goes through a checksum, against
# the one of the listing written here. About 4 s, longer under AddressSanitizer.
cas_salles_max() {
  n=10000
  awk -v n=$n 'BEGIN { printf "%d\r\n1\r\n", n; for (i = 2; i < n; i++) printf "\r\n"; printf "0\r\n" }' >max.txt
  repondre c max.txt
  { lancer <reponses 2>erreurs; echo $? >statut_jeu; } | md5sum >obtenu &
  {
    printf -- "$BANNIERE$NOM"
    awk -v n=$n 'BEGIN {
      f = "(FALSE 0 FALSE) "; d = "(TRUE 0 FALSE) "; c = "(TRUE 5 FALSE) "
      l = f; while (length(l) < 16 * n) l = l l
      printf "%s%s%s\r\n", d, c, substr(l, 1, 16 * (n - 2))
      for (i = 1; i < n - 1; i++) printf "%s%s%s\r\n", substr(l, 1, 16 * i), d, substr(l, 1, 16 * (n - 1 - i))
      printf "%s%s%s\r\n", c, substr(l, 1, 16 * (n - 2)), d
    }'
    printf "$NIVEAU$FIN"
  } | md5sum >attendu
  wait
  statut=$(cat statut_jeu)
  verifier 0
}

cas_salles_trop() {
  printf '10001\r\n' >trop.txt
  repondre c trop.txt
  jouer
  { printf -- "$BANNIERE$NOM"; rapport 00401A20 "$SAISIE"; } >attendu
  verifier 1
}

# The end of input at each kind of question ends the game: a line end, status 0.

cas_fin_nom() {
  repondre c
  jouer
  printf -- "$BANNIERE$NOM$FIN" >attendu
  verifier 0
}

cas_fin_niveau() {
  une_salle
  repondre c une_salle.txt
  jouer
  une_salle_attendue 1 >attendu
  verifier 0
}

cas_fin_pause() {
  une_salle
  repondre c une_salle.txt F
  jouer
  une_salle_attendue 1 >attendu
  verifier 0
}

# In the first turn: the action ($1), then the question that gets no answer ($2).
fin_dans_le_tour() {
  une_salle
  if [ -n "$1" ]; then repondre c une_salle.txt F '' "$1"; else repondre c une_salle.txt F ''; fi
  jouer
  sans_hasard
  une_salle_attendue 1 "$TOUR$2$FIN" >attendu
  verifier 0
}

cas_fin_choix() { fin_dans_le_tour '' ''; }
cas_fin_chatiere() { fin_dans_le_tour 1 "$SALLE"; }
cas_fin_passage() { fin_dans_le_tour 2 "$SALLE"; }
cas_fin_dalle() { fin_dans_le_tour 5 'dans quelle salle voulez vous aller?(quel dalle voulez vous actionee)? : '; }
cas_fin_consommer() { fin_dans_le_tour 3 "${CHAT}combien de reserve souhaitez vous consomer? : "; }
cas_fin_stocker() { fin_dans_le_tour 4 "${CHAT}combien de nouritures souhaitez vous stocker? : "; }

# Under limits and hostile conditions: never a signal, never an abort, and
# memory that does not grow with what is read.

# The tables of 10000 rooms (25 MB) cannot be had in 12 MB: the report, not an abort.
cas_memoire_insuffisante() {
  limite_de_memoire_possible
  printf '10000\r\n' >grand.txt
  repondre c grand.txt
  (ulimit -v 12000 && lancer <reponses >obtenu 2>erreurs)
  statut=$?
  { printf -- "$BANNIERE$NOM"; rapport 00401D10 "$(printf 'M\351moire insuffisante')" EOutOfMemory; } >attendu
  verifier 1
}

# Every secret passage of 1000 rooms, 999 000 of them: the room table keeps
# the moment of set-up once and a moment only per slab pressed, so the game
# sets up the game within the same 12 MB, where a moment per passage (16 MB)
# could not be had.
cas_tous_les_passages_secrets() {
  limite_de_memoire_possible
  n=1000
  {
    printf '%d\r\n' $n
    awk -v n=$n 'BEGIN { for (i = 0; i < n; i++) printf "\r\n" }'
    vers_toutes_les_autres $n
  } >secrets.txt
  repondre c secrets.txt f
  (ulimit -v 12000 && lancer <reponses >obtenu 2>erreurs)
  statut=$?
  {
    printf -- "$BANNIERE$NOM"
    liste_uniforme $n '(TRUE 0 FALSE) ' '(TRUE 0 TRUE) '
    printf "$NIVEAU$FIN"
  } >attendu
  verifier 0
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

# Under an address space of 5.6 to 40 MB, from where the system can barely
# load the programs on: each one plays, checks or makes its labyrinth, or
# says that memory is short in its own words and ends with its own status,
# never by an abort or a signal. 10 KB steps up to 6.2 MB, where the tables
# built before main and the program's name used to abort, then 500 KB ones.
# Where the system's loader cannot map a program, it says so and ends with
# status 127 before any of the program runs. About 3 s.
cas_memoire_au_demarrage() {
  limite_de_memoire_possible
  avec_commande prlimit util-linux
  une_salle
  repondre c une_salle.txt F ''
  rapport 00401D10 "$(printf 'M\351moire insuffisante')" EOutOfMemory >manque_jeu
  : >obtenu
  for ko in $(seq 5600 10 6200) $(seq 6700 500 40000); do
    limite=$((ko * 1024))
    prlimit --as=$limite "$jeu" <reponses >sortie 2>erreurs
    juger_sous_limite jeu $ko $? 1 "tail -c $(wc -c <manque_jeu) sortie | cmp -s - manque_jeu"
    prlimit --as=$limite "$verificateur" une_salle.txt >sortie 2>erreurs
    juger_sous_limite verifier_labyrinthe $ko $? 2 \
      "printf 'verifier_labyrinthe: une_salle.txt: m\303\251moire insuffisante\n' | cmp -s - erreurs"
    prlimit --as=$limite "$generateur" --graine 1 >sortie 2>erreurs
    juger_sous_limite generer_labyrinthe $ko $? 2 \
      "printf 'generer_labyrinthe: m\303\251moire insuffisante\n' | cmp -s - erreurs"
  done
  : >attendu
  : >erreurs
  statut=0
  verifier 0
}

# PROGRAM KB STATUS STATUS_OF_LACK TEST: a line into obtenu unless the run
# ended well (0), by the loader's refusal (127), or with the program's own
# status for a lack of memory and the words TEST looks for.
juger_sous_limite() {
  case $3 in
    0 | 127) return ;;
    "$4") eval "$5" && return ;;
  esac
  echo "$1 under $2 KB: status $3, $(head -c 200 erreurs)" >>obtenu
}

# A file-size limit on the output: the write fails at the limit, status 1
# (the game) or 2 (the checker), never SIGXFSZ.
cas_taille_limitee() {
  avec_commande prlimit util-linux
  printf '300\r\n' >grand.txt
  repondre c grand.txt
  { printf -- "$BANNIERE$NOM"; liste_sans_passage 300; } | head -c 1000 >attendu
  prlimit --fsize=1000 $lanceur "$jeu" <reponses >obtenu 2>erreurs
  statut=$?
  verifier 1
}

cas_verificateur_taille_limitee() {
  avec_commande prlimit util-linux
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

# The checker's own output on a full disk, or closed: it says so on the
# error output, status 2.
cas_verificateur_sortie_pleine() {
  une_salle
  $lanceur "$verificateur" une_salle.txt >/dev/full 2>erreurs
  statut=$?
  : >obtenu
  : >attendu
  printf 'verifier_labyrinthe: sortie standard: disque plein\n' >attendu_erreurs
  verifier_verificateur 2
}

cas_verificateur_sortie_fermee() {
  une_salle
  $lanceur "$verificateur" une_salle.txt >&- 2>erreurs
  statut=$?
  : >obtenu
  : >attendu
  printf 'verifier_labyrinthe: sortie standard: la sortie est ferm\303\251e\n' >attendu_erreurs
  verifier_verificateur 2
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
  printf 'digraph labyrinthe {\n  label="chati\303\250res : traits pleins ; passages secrets : tirets ; d\303\251part : salle 0";\n  node [shape=circle];\n  0 [shape=doublecircle];\n  1;\n}\n' >attendu
  dot_sur_erreurs_pleines petit.txt
}

# A file name of 300 MB under a limit of 200 MB: read to its end, held only up
# to the longest path, asked again.
cas_nom_immense() {
  limite_de_memoire_possible
  une_salle
  { printf 'c\r\n'; head -c 300000000 /dev/zero | tr '\0' a; printf '\r\nune_salle.txt\r\nF\r\n'; } |
    (ulimit -v 200000 && lancer >obtenu 2>erreurs)
  statut=$?
  une_salle_attendue 2 >attendu
  verifier 0
}

# Standard input left non-blocking, and empty when the game first reads it.
cas_entree_non_bloquante() {
  avec_commande python3 python3
  une_salle
  repondre c une_salle.txt F
  python3 "$ici/non_bloquant.py" entree reponses obtenu $lanceur "$jeu" 2>erreurs
  statut=$?
  une_salle_attendue 1 >attendu
  verifier 0
}

# Standard output left non-blocking, read slowly: the listing of 300 rooms
# (1.4 MB) fills the pipe again and again.
cas_sortie_non_bloquante() {
  avec_commande python3 python3
  printf '300\r\n' >grand.txt
  repondre c grand.txt
  python3 "$ici/non_bloquant.py" sortie reponses obtenu $lanceur "$jeu" 2>erreurs
  statut=$?
  { printf -- "$BANNIERE$NOM"; liste_sans_passage 300; printf -- "$NIVEAU$FIN"; } >attendu
  verifier 0
}

# A close of the labyrinth file that a signal interrupted has closed it all the same.
cas_fermeture_interrompue() {
  avec_interception
  une_salle
  repondre c une_salle.txt
  CHAT_SOURIS_FERMETURE_INTERROMPUE=1 LD_PRELOAD=$interception "$jeu" <reponses >obtenu 2>erreurs
  statut=$?
  une_salle_attendue 1 >attendu
  verifier 0
}

# The labyrinth swapped for a named pipe between the check of its name and
# its open: no regular file, so the name is asked again, and nothing hangs.
cas_fichier_echange() {
  avec_interception
  une_salle laby.txt
  une_salle autre.txt
  mkfifo tube
  repondre c laby.txt autre.txt
  CHAT_SOURIS_ECHANGE=laby.txt:tube LD_PRELOAD=$interception "$jeu" <reponses >obtenu 2>erreurs
  statut=$?
  une_salle_attendue 2 >attendu
  verifier 0
}

# Through a link and under another name, the report names the program's own file.
cas_nom_par_lien() {
  avec_commande bash bash
  printf '2\r\nabc\r\n' >laby.txt
  repondre c laby.txt
  ln -s "$jeu" lien
  { $lanceur ./lien <reponses; bash -c 'exec -a bidon "$0" "$@"' $lanceur "$jeu" <reponses; } \
    >obtenu 2>erreurs
  statut=$?
  { printf -- "$BANNIERE$NOM"; rapport 00401A10 "$SAISIE"; } >une_partie
  cat une_partie une_partie >attendu
  verifier 1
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

cas_verificateur_zero() {
  $lanceur "$verificateur" /dev/zero >obtenu 2>erreurs
  statut=$?
  : >attendu
  printf "verifier_labyrinthe: /dev/zero: ce n'est pas un fichier ordinaire (un dossier, un tube, un p\303\251riph\303\251rique)\n" >attendu_erreurs
  verifier_verificateur 2
}

# A sparse file of 1 GB (nothing but NUL bytes, blanks to the reader) under a
# limit of 100 MB: read in blocks. 8 GB would take half a minute.
cas_verificateur_creux() {
  limite_de_memoire_possible
  avec_commande truncate coreutils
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
  avec_commande truncate coreutils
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
  avec_commande prlimit util-linux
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
  for signal_et_numero in INT:2 TERM:15 HUP:1 QUIT:3 XCPU:24 KILL:9; do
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
  avec_commande prlimit util-linux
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
  avec_commande prlimit util-linux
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

"cas_$cas"
