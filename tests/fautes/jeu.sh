#!/bin/sh
# The game's faults, end to end: bad inputs, broken outputs and hostile
# conditions, each checked for every byte the game writes, an empty error
# output and its exit status.
#   jeu.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    entree_fermee) echo "a closed descriptor's error number is Linux's (9, EBADF; wine gives 22)" ;;
    fichier_interdit) echo "it runs the game as the user nobody, who has no wine prefix" ;;
    nom_par_lien) echo "Windows names a program by the link it was started through" ;;
    taille_limitee) echo "wine itself is killed by a file-size limit (SIGXFSZ)" ;;
    memoire_des_parties) echo "it reads the memory a game holds in /proc" ;;
  esac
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

# What the game writes for une_salle.txt up to its level question: the
# banner, the name question COUNT times, the listing, the level question,
# then what follows (a printf format; a line end by default).
une_salle_attendue() {
  printf -- "$BANNIERE"
  i=0
  while [ "$i" -lt "$1" ]; do printf -- "$NOM"; i=$((i + 1)); done
  printf -- "(TRUE 5 TRUE) \r\n$NIVEAU${2-$FIN}"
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

# Broken outputs: a write that fails ends the game with status 1, never a signal.

# A closed standard input is no end of input: reading it fails (EBADF).
cas_entree_fermee() {
  lancer <&- >obtenu 2>erreurs
  statut=$?
  { printf -- "$BANNIERE"; rapport 00401C10 'Erreur E/S 9'; } >attendu
  comparer_et_finir 1
}

# The reader takes 10 bytes and goes; the listing of 300 rooms (1.4 MB) cannot
# fit in the pipe, so the game writes after the reader has gone.
cas_tube_ferme() {
  printf '300\r\n' >grand.txt
  repondre c grand.txt F ''
  { lancer <reponses 2>erreurs; echo $? >statut_jeu; } | head -c 10 >obtenu
  statut=$(cat statut_jeu)
  printf '%s' ---------- >attendu
  comparer_et_finir 1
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
  comparer_et_finir 1
}

# Only a regular file is a labyrinth: /dev/zero would be read forever and a
# pipe with no writer would hang the game, so both are asked again.
cas_nom_peripherique() {
  mkfifo tube
  une_salle
  repondre c /dev/zero /dev/null tube une_salle.txt
  jouer
  une_salle_attendue 4 >attendu
  comparer_et_finir 0
}

# Longer than NAME_MAX (255), then than PATH_MAX (4096) in short parts; a
# name of exactly 255 characters is a name like any other.
cas_nom_long() {
  long=$(repeter b 255)
  une_salle "$long"
  repondre c "$(repeter a 256)" "$(repeter ./ 6000)une_salle.txt" "$long"
  jouer
  une_salle_attendue 3 >attendu
  comparer_et_finir 0
}

cas_million_nom() {
  repondre c "$(repeter x 1000000)"
  jouer
  printf -- "$BANNIERE$NOM$NOM$FIN" >attendu
  comparer_et_finir 0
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
  comparer_et_finir 0
}

cas_million_chiffres() {
  une_salle
  repondre c une_salle.txt F '' "$(repeter 9 1000000)"
  jouer
  sans_hasard
  { une_salle_attendue 1 "$TOUR"; rapport 00401A10 "$SAISIE"; } >attendu
  comparer_et_finir 1
}

cas_million_fichier() {
  { printf '2\r\n'; repeter 0 999999; printf '1\r\n'; } >laby.txt
  repondre c laby.txt
  jouer
  printf -- "$BANNIERE$NOM(TRUE 5 FALSE) (TRUE 5 FALSE) \r\n(FALSE 0 FALSE) (TRUE 0 FALSE) \r\n$NIVEAU$FIN" >attendu
  comparer_et_finir 0
}

cas_mot_de_zeros() {
  mot_de_zeros
  repondre c zeros.txt
  (ulimit -t 5 && lancer <reponses >obtenu 2>erreurs)
  statut=$?
  printf -- "$BANNIERE$NOM(TRUE 5 FALSE) \r\n$NIVEAU$FIN" >attendu
  comparer_et_finir 0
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
  comparer_et_finir 0
}

cas_salles_trop() {
  printf '10001\r\n' >trop.txt
  repondre c trop.txt
  jouer
  { printf -- "$BANNIERE$NOM"; rapport 00401A20 "$SAISIE"; } >attendu
  comparer_et_finir 1
}

# The end of input at each kind of question ends the game: a line end, status 0.

# In the first turn: the action ($1), then the question that gets no answer ($2).
fin_dans_le_tour() {
  une_salle
  if [ -n "$1" ]; then repondre c une_salle.txt F '' "$1"; else repondre c une_salle.txt F ''; fi
  jouer
  sans_hasard
  une_salle_attendue 1 "$TOUR$2$FIN" >attendu
  comparer_et_finir 0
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
  comparer_et_finir 1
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
  comparer_et_finir 0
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
  exiger prlimit util-linux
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
  comparer_et_finir 0
}

# Twenty games of a labyrinth of 5000 rooms in one run, under an address
# space of one game's need (its peak, measured in the same build) and 5%:
# each game gives back the last one's memory before it takes its own, so
# all twenty play. They held more at each game, and the second one lacked
# memory. About half a second.
cas_memoire_des_parties() {
  limite_de_memoire_possible
  exiger prlimit util-linux
  exiger python3 python3
  mesure=$essais/../outils/memoire_des_parties.py
  printf '5000\r\n' >grand.txt
  awk 'BEGIN { for (i = 0; i < 10000; i++) printf "\r\n" }' >>grand.txt
  pics=$(python3 "$mesure" "$jeu" grand.txt 1) || { echo "one game: status $?"; exit 1; }
  limite=$((${pics%% *} * 1024 * 105 / 100))
  python3 "$mesure" "$jeu" grand.txt 20 prlimit --as=$limite >/dev/null
  statut=$?
  [ "$statut" = 0 ] || { echo "20 games under $limite bytes (one: $pics kB): status $statut"; exit 1; }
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

# A file-size limit on the output: the write fails at the limit, status 1,
# never SIGXFSZ.
cas_taille_limitee() {
  exiger prlimit util-linux
  printf '300\r\n' >grand.txt
  repondre c grand.txt
  { printf -- "$BANNIERE$NOM"; liste_sans_passage 300; } | head -c 1000 >attendu
  prlimit --fsize=1000 $lanceur "$jeu" <reponses >obtenu 2>erreurs
  statut=$?
  comparer_et_finir 1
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
  comparer_et_finir 0
}

# Standard input left non-blocking, and empty when the game first reads it.
cas_entree_non_bloquante() {
  exiger python3 python3
  une_salle
  repondre c une_salle.txt F
  python3 "$ici/non_bloquant.py" entree reponses obtenu $lanceur "$jeu" 2>erreurs
  statut=$?
  une_salle_attendue 1 >attendu
  comparer_et_finir 0
}

# Standard output left non-blocking, read slowly: the listing of 300 rooms
# (1.4 MB) fills the pipe again and again.
cas_sortie_non_bloquante() {
  exiger python3 python3
  printf '300\r\n' >grand.txt
  repondre c grand.txt
  python3 "$ici/non_bloquant.py" sortie reponses obtenu $lanceur "$jeu" 2>erreurs
  statut=$?
  { printf -- "$BANNIERE$NOM"; liste_sans_passage 300; printf -- "$NIVEAU$FIN"; } >attendu
  comparer_et_finir 0
}

# A close of the labyrinth file that a signal interrupted has closed it all the same.
cas_fermeture_interrompue() {
  avec_interception
  une_salle
  repondre c une_salle.txt
  CHAT_SOURIS_FERMETURE_INTERROMPUE=1 LD_PRELOAD=$interception "$jeu" <reponses >obtenu 2>erreurs
  statut=$?
  une_salle_attendue 1 >attendu
  comparer_et_finir 0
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
  comparer_et_finir 0
}

# Through a link and under another name, the report names the program's own file.
cas_nom_par_lien() {
  exiger bash bash
  printf '2\r\nabc\r\n' >laby.txt
  repondre c laby.txt
  ln -s "$jeu" lien
  { $lanceur ./lien <reponses; bash -c 'exec -a bidon "$0" "$@"' $lanceur "$jeu" <reponses; } \
    >obtenu 2>erreurs
  statut=$?
  { printf -- "$BANNIERE$NOM"; rapport 00401A10 "$SAISIE"; } >une_partie
  cat une_partie une_partie >attendu
  comparer_et_finir 1
}

lancer_cas
