#!/bin/sh
# Bad inputs and broken outputs, end to end: runs the game on one case and
# checks every byte it writes, that it writes nothing to standard error, and
# its exit status.
#   fautes.sh GAME CASE [SYSTEM]
# Each case is a function cas_CASE below, run in a fresh temporary folder; it
# writes the answers (reponses), the labyrinths it names and the expected
# bytes (attendu), then calls jouer and verifier. tests/CMakeLists.txt
# registers one test per cas_ function. A case that cannot run here prints
# why and exits 77 (skipped). SYSTEM is the system the game was built for
# (CMake's name: Linux, Windows), Linux by default; CHAT_SOURIS_LANCEUR, when
# set, is a command the game is run under (the emulator of a cross build).
set -u
. "$(dirname "$0")/../comparer.sh"
jeu=$1
cas=$2
systeme=${3:-Linux}
lanceur=${CHAT_SOURIS_LANCEUR:-}
case $jeu in /*) ;; *) jeu=$(pwd)/$jeu ;; esac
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
  esac
}
raison=$(linux_seulement "$cas")
if [ "$systeme" != Linux ] && [ -n "$raison" ]; then
  echo "skipped on $systeme: $raison"
  exit 77
fi

# The game's texts, as printf formats.
BANNIERE='------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------\r\n\r\nVoulez vous commencer une partie(C) ou quitter(Q): '
NOM='Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n'
NIVEAU='veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)'
FIN='\r\n'
SALLE='dans quelle salle voulez vous aller? : '
# A turn at level F in the room of une_salle.txt, whose flap and secret
# passage lead back into it, with the mouse there too (the only room).
CHAT='vous etes dans la salle: 0 vous avez  4.00000000000000E+0000 reserve(s)\r\nvous mesure taille  1.00000000000000E+0000 vous etes fatigue a  0.00000000000000E+0000 pour 100\r\n'
SEPARATEUR='-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*-*\r\n'
TOUR="$CHAT"'vous pouvez passer de la salle 0 a la salle 0 par une chatiere\r\nvous pouvez passer de la salle 0 a la salle 0 par un passage secret\r\nvous pouver marcher sur une dalle qui ouvre la salle n : 0\r\n'"$SEPARATEUR"'la souris est dans la salle : 0\r\nquelle action voulez vous acomplir?\r\n1: passer sous une chatiere\r\n2: passer dans un passage secret\r\n3: se nourrir\r\n4: accumuler de la nouriture dans vos reserves\r\n5: marcher sur une dalle pour ouvrir un passage\r\n6:ne rien faire            choix : '
GAGNE='FELICITATION,................YOU WIN!!!!!!!!!\r\n'

# The fatal report: its address, then its text.
rapport() {
  printf 'Exception EInOutError dans le module %s \340 %s.\n%s.\r\n' "$(basename "$jeu")" "$1" "$2"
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
  printf -- "$BANNIERE$NOM$NOM$NOM$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

# Only a regular file is a labyrinth: /dev/zero would be read forever and a
# pipe with no writer would hang the game, so both are asked again.
cas_nom_peripherique() {
  mkfifo tube
  une_salle
  repondre c /dev/zero /dev/null tube une_salle.txt
  jouer
  printf -- "$BANNIERE$NOM$NOM$NOM$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

# Longer than NAME_MAX (255), then than PATH_MAX (4096) in short parts; a
# name of exactly 255 characters is a name like any other.
cas_nom_long() {
  long=$(repeter b 255)
  une_salle "$long"
  repondre c "$(repeter a 256)" "$(repeter ./ 6000)une_salle.txt" "$long"
  jouer
  printf -- "$BANNIERE$NOM$NOM$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

cas_nom_avec_blancs() {
  une_salle ' mon  labyrinthe.txt '
  repondre c 'mon  labyrinthe.txt' ' mon  labyrinthe.txt '
  jouer
  printf -- "$BANNIERE$NOM$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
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
  printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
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
  printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$TOUR$SEPARATEUR$GAGNE$BANNIERE$FIN" >attendu
  verifier 0
}

cas_million_chiffres() {
  une_salle
  repondre c une_salle.txt F '' "$(repeter 9 1000000)"
  jouer
  sans_hasard
  { printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$TOUR"; rapport 00401A10 "$SAISIE"; } >attendu
  verifier 1
}

cas_million_fichier() {
  { printf '2\r\n'; repeter 0 999999; printf '1\r\n'; } >laby.txt
  repondre c laby.txt
  jouer
  printf -- "$BANNIERE$NOM(TRUE 5 FALSE) (TRUE 5 FALSE) \r\n(FALSE 0 FALSE) (TRUE 0 FALSE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

# The most rooms a labyrinth may have, with flaps from 0 to 1 and from 9999
# to 0: its listing of 10^8 cells (1.6 GB) goes through a checksum, against
# the one of the listing written here. About 7 s, 20 s under AddressSanitizer.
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
  printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

cas_fin_pause() {
  une_salle
  repondre c une_salle.txt F
  jouer
  printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$FIN" >attendu
  verifier 0
}

# In the first turn: the action ($1), then the question that gets no answer ($2).
fin_dans_le_tour() {
  une_salle
  if [ -n "$1" ]; then repondre c une_salle.txt F '' "$1"; else repondre c une_salle.txt F ''; fi
  jouer
  sans_hasard
  printf -- "$BANNIERE$NOM(TRUE 5 TRUE) \r\n$NIVEAU$TOUR$2$FIN" >attendu
  verifier 0
}

cas_fin_choix() { fin_dans_le_tour '' ''; }
cas_fin_chatiere() { fin_dans_le_tour 1 "$SALLE"; }
cas_fin_passage() { fin_dans_le_tour 2 "$SALLE"; }
cas_fin_dalle() { fin_dans_le_tour 5 'dans quelle salle voulez vous aller?(quel dalle voulez vous actionee)? : '; }
cas_fin_consommer() { fin_dans_le_tour 3 "${CHAT}combien de reserve souhaitez vous consomer? : "; }
cas_fin_stocker() { fin_dans_le_tour 4 "${CHAT}combien de nouritures souhaitez vous stocker? : "; }

"cas_$cas"
