#!/bin/sh
# The labyrinth maker end to end, where more than a command line and its
# bytes is checked (those are folders of ligne_de_commande/): the bytes it
# draws for a seed, a seed it draws itself, the file it writes, a link or an
# output it cannot write, and its memory.
#   generateur.sh MAKER CASE SYSTEM CONSTRUCTION
# CASE names a function cas_CASE below; tests/CMakeLists.txt registers each.
# SYSTEM is CMake's name of the system the maker was built for,
# CONSTRUCTION simple, sanitizer or emulateur.
. "$(dirname "$0")/prologue.sh"
generateur=$(absolu "$1")
cas=$2
systeme=$3
construction=$4
# The bytes of --salles 12 --graine 7, the same on every build.
graine_7=$essais/generateur/salles_12_graine_7.txt
cd "$dossier" || exit 1
echec=0

# generer ARGUMENT...: one run, its standard output in sortie, its error
# output in erreurs, its exit status in $statut.
generer() {
  $lanceur "$generateur" "$@" >sortie 2>erreurs
  statut=$?
}
# termine STATUS [ERROR_LINE...]: the last run ended with that status and
# wrote exactly those lines on the error output (nothing without them).
termine() {
  statut_attendu=$1
  shift
  [ "$statut" = "$statut_attendu" ] || echouer "exit status $statut, expected $statut_attendu"
  if [ $# -gt 0 ]; then
    printf '%s\n' "$@" | cmp -s - erreurs || { echouer "expected on the error output: $*"; cat erreurs; }
  elif [ -s erreurs ]; then
    echouer "unexpected error output:"; cat erreurs
  fi
}
sans_sortie() { [ -s sortie ] && { echouer "unexpected standard output:"; head -c 300 sortie; }; }
# empreinte: the CRC and size of the last run's standard output, as CRC/SIZE.
empreinte() { cksum <sortie | awk '{print $1 "/" $2}'; }

cas_graine_fixe() {
  for arguments in "--salles 12 --graine 7" "--graine 7" "--secrets 4 --graine 7"; do
    # $arguments is split into words on purpose.
    generer $arguments
    termine 0
    cmp sortie "$graine_7" || echouer "$arguments: not the bytes recorded"
  done
  # Larger ones, by their CRC and size: many dead ends, and the secret
  # passages of most cells, where the cells left empty are drawn.
  while read -r attendu arguments; do
    generer $arguments
    termine 0
    [ "$(empreinte)" = "$attendu" ] ||
      echouer "$arguments: not the bytes recorded"
  done <<EOF
215927245/157656 --salles 10000 --graine 1
1832798284/761486 --salles 500 --secrets 200000 --graine 3
897053804/48 --salles 4 --secrets 12 --graine 2
EOF
}

cas_graine_tiree() {
  generer --salles 30
  [ "$statut" = 0 ] || echouer "exit status $statut, expected 0"
  [ "$(wc -l <erreurs)" = 1 ] && grep -Eqx 'graine [0-9]+' erreurs ||
    { echouer "expected one line 'graine N' on the error output:"; cat erreurs; }
  mv sortie premier
  generer --salles 30 --graine "$(sed 's/^graine //' erreurs)"
  termine 0
  cmp sortie premier || echouer "the seed said does not make the same labyrinth"
  # Into one pipe, the seed comes once the labyrinth is all out.
  $lanceur "$generateur" --salles 30 2>&1 | tail -n 1 | grep -Eqx 'graine [0-9]+' ||
    echouer "the seed line is not the last line written"
}

cas_fichier() {
  printf 'un autre labyrinthe\r\n' >laby.txt
  for arguments in "--salles 12 --graine 7 laby.txt" "laby.txt --graine 7"; do
    generer $arguments
    termine 0
    sans_sortie
    cmp laby.txt "$graine_7" || echouer "$arguments: laby.txt does not hold the labyrinth"
    printf 'un autre labyrinthe\r\n' >laby.txt
  done
  [ "$(ls)" = "$(printf 'erreurs\nlaby.txt\nsortie')" ] || { echouer "files left:"; ls; }
}

cas_ecriture_impossible() {
  seulement_sous_linux "$systeme" "it needs the links and /dev/full of Linux"
  printf 'un autre labyrinthe\r\n' >laby.txt
  ln -s laby.txt lien.txt
  generer --graine 7 lien.txt
  termine 2 "generer_labyrinthe: lien.txt: ce n'est pas un fichier ordinaire (un dossier, un périphérique, un tube, un lien, un fichier du système)"
  [ -L lien.txt ] || echouer "the link was replaced"
  for arguments in "--graine 7" --help --version; do
    $lanceur "$generateur" $arguments >&- 2>erreurs
    statut=$?
    termine 2 "generer_labyrinthe: sortie standard: la sortie est fermée"
  done
  # The reader of the pipe is gone long before the last of 150 kB is written.
  { $lanceur "$generateur" --salles 10000 --graine 7 2>erreurs; echo $? >statut; } | head -c 1 >/dev/null
  statut=$(cat statut)
  termine 2 "generer_labyrinthe: sortie standard: la sortie est fermée"
}

cas_memoire() {
  # AddressSanitizer and the emulators reserve address space of their own.
  case $construction in
    sanitizer|emulateur)
      echo "skipped: a limit of address space means nothing in this build ($construction)"
      exit 77 ;;
  esac
  # 10000 rooms in 50 MB of address space: the matrix read back (25 MB) is
  # the only one held, as in the game, where three took 76 MB.
  (ulimit -v 50000 && $lanceur "$generateur" --salles 10000 --graine 1 >sortie 2>erreurs)
  statut=$?
  termine 0
  [ "$(empreinte)" = 215927245/157656 ] ||
    echouer "not the bytes recorded"
  # Every secret passage of 3000 rooms, a file of 42 MB, in 25 MB of address
  # space, to standard output and to a file: written from the matrix in
  # blocks and read back once, where the file and a list of its passages
  # took 80 MB.
  for fichier in "" laby.txt; do
    (ulimit -v 25000 && $lanceur "$generateur" --salles 3000 --secrets 8997000 --graine 1 \
      $fichier >sortie 2>erreurs)
    statut=$?
    termine 0
    [ -n "$fichier" ] && mv laby.txt sortie
    [ "$(empreinte)" = 89332937/41694545 ] ||
      echouer "every secret passage${fichier:+ into $fichier}: not the bytes recorded"
  done
}

"cas_$cas"
exit $echec
