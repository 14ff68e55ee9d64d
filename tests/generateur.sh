#!/bin/sh
# The labyrinth maker end to end: what it writes where, its command line and
# its statuses.
#   generateur.sh MAKER CASE SYSTEM VERSION CONSTRUCTION
# CASE: graine_fixe, graine_tiree, fichier, aide, version, arguments_faux,
# hors_limites, ecriture_impossible, memoire. SYSTEM is CMake's name of the
# system the maker was built for, VERSION the project's version,
# CONSTRUCTION simple, sanitizer or emulateur.
# CHAT_SOURIS_LANCEUR, when set, is a command the maker is run under.
set -u
generateur=$1
# The maker is run from a folder of its own: a relative path must still name it.
case $generateur in /*) ;; *) generateur=$(pwd)/$generateur ;; esac
cas=$2
systeme=$3
version=$4
construction=$5
# The bytes of --salles 12 --graine 7, the same on every build.
graine_7=$(cd "$(dirname "$0")" && pwd)/generateur/salles_12_graine_7.txt
lanceur=${CHAT_SOURIS_LANCEUR:-}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
echec=0
echouer() { echo "$*"; echec=1; }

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
# refuse LINE ARGUMENT...: the command line is wrong as LINE says, then
# come the usage line and where to read more; nothing on standard output,
# no laby.txt.
refuse() {
  ligne=$1
  shift
  generer "$@"
  termine 2 "$ligne" "usage : generer_labyrinthe [--salles N] [--graine S] [--secrets K] [FICHIER]" \
    "Essayez : generer_labyrinthe --help"
  sans_sortie
  [ -e laby.txt ] && echouer "laby.txt written for $*"
}

case $cas in
  graine_fixe)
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
    ;;
  graine_tiree)
    generer --salles 30
    [ "$statut" = 0 ] || echouer "exit status $statut, expected 0"
    [ "$(wc -l <erreurs)" = 1 ] && grep -Eqx 'graine [0-9]+' erreurs ||
      { echouer "expected one line 'graine N' on the error output:"; cat erreurs; }
    mv sortie premier
    generer --salles 30 --graine "$(sed 's/^graine //' erreurs)"
    termine 0
    cmp sortie premier || echouer "the seed said does not make the same labyrinth" ;;
  fichier)
    printf 'un autre labyrinthe\r\n' >laby.txt
    for arguments in "--salles 12 --graine 7 laby.txt" "laby.txt --graine 7"; do
      generer $arguments
      termine 0
      sans_sortie
      cmp laby.txt "$graine_7" || echouer "$arguments: laby.txt does not hold the labyrinth"
      printf 'un autre labyrinthe\r\n' >laby.txt
    done
    [ "$(ls)" = "$(printf 'erreurs\nlaby.txt\nsortie')" ] || { echouer "files left:"; ls; } ;;
  aide)
    generer --help
    termine 0
    head -n 1 sortie | grep -q '^usage : generer_labyrinthe ' || echouer "no usage line first"
    grep -q 'graine' sortie || echouer "the seed is not told"
    od -An -c sortie | grep -q '\\r' && echouer "a carriage return in the help"
    [ "$(tail -c 1 sortie | od -An -c | tr -d ' ')" = '\n' ] || echouer "the help does not end its line" ;;
  version)
    generer --version
    termine 0
    printf 'generer_labyrinthe %s\n' "$version" | cmp -s - sortie ||
      { echouer "unexpected version text:"; cat sortie; } ;;
  arguments_faux)
    refuse "generer_labyrinthe: option inconnue : --salle" --salle 3 laby.txt
    refuse "generer_labyrinthe: option inconnue : -" -
    refuse "generer_labyrinthe: option inconnue : -s" laby.txt -s 3
    refuse "generer_labyrinthe: il manque le nombre après --salles" laby.txt --salles
    refuse "generer_labyrinthe: il manque le nombre après --graine" --graine
    refuse "generer_labyrinthe: il manque le nombre après --salles" --salles --graine 3
    refuse "generer_labyrinthe: il manque le nombre après --secrets" --secrets '' laby.txt
    refuse "generer_labyrinthe: --salles est donnée deux fois" --salles 3 --salles 4 laby.txt
    refuse "generer_labyrinthe: un seul fichier à écrire : deux.txt est de trop" un.txt deux.txt
    refuse "generer_labyrinthe: le nom de fichier est vide" ''
    refuse "generer_labyrinthe: --help s'emploie seule sur la ligne de commande" --help --version
    refuse "generer_labyrinthe: --version s'emploie seule sur la ligne de commande" \
      --version laby.txt
    refuse "generer_labyrinthe: --help s'emploie seule sur la ligne de commande" laby.txt --help
    # A word echoed back stays one line of UTF-8: a control character is
    # written as \xHH (a byte that is not UTF-8 too, which Windows' command
    # line cannot pass).
    refuse 'generer_labyrinthe: option inconnue : -\x1B[31m' "$(printf -- '-\033[31m')"
    refuse 'generer_labyrinthe: un seul fichier à écrire : b\x0Ac est de trop' un.txt "$(printf 'b\nc')"
    refuse 'generer_labyrinthe: --salles 1\x0A2 : de 1 à 10000 salles' --salles "$(printf '1\n2')"
    [ -e un.txt ] && echouer "un.txt written on a wrong command line" ;;
  hors_limites)
    # A value that is no whole number in decimal digits is out of bounds too.
    while IFS='|' read -r ligne arguments; do
      # $arguments is split into words on purpose.
      refuse "generer_labyrinthe: $ligne" $arguments laby.txt
    done <<EOF
--salles 0 : de 1 à 10000 salles|--salles 0
--salles 10001 : de 1 à 10000 salles|--salles 10001
--salles 99999999999999999999 : de 1 à 10000 salles|--salles 99999999999999999999
--salles x : de 1 à 10000 salles|--salles x
--salles -3 : de 1 à 10000 salles|--salles -3
--salles +3 : de 1 à 10000 salles|--salles +3
--salles 0x10 : de 1 à 10000 salles|--salles 0x10
--secrets 1 : de 0 à 0 passages secrets pour 1 salle|--salles 1 --secrets 1
--secrets 133 : de 0 à 132 passages secrets pour 12 salles|--secrets 133
--secrets 1.5 : de 0 à 132 passages secrets pour 12 salles|--secrets 1.5
--graine 18446744073709551616 : de 0 à 18446744073709551615|--graine 18446744073709551616
--graine 7a : de 0 à 18446744073709551615|--graine 7a
EOF
    # The bounds themselves are taken.
    for arguments in "--salles 1" "--salles 1 --secrets 0" "--salles 10000" "--secrets 132" \
                     "--secrets 0"; do
      generer $arguments --graine 1
      termine 0
      [ -s sortie ] || echouer "$arguments: nothing written"
    done
    for graine in 0 18446744073709551615; do
      generer --graine $graine
      termine 0
    done ;;
  ecriture_impossible)
    generer --graine 7 absent/laby.txt
    termine 2 "generer_labyrinthe: absent/laby.txt: dossier introuvable"
    mkdir salles
    generer --graine 7 salles
    non_ordinaire="ce n'est pas un fichier ordinaire (un dossier, un périphérique, un tube, un lien,"
    non_ordinaire="$non_ordinaire un fichier du système)"
    termine 2 "generer_labyrinthe: salles: $non_ordinaire"
    sans_sortie
    if [ "$systeme" = Linux ]; then
      printf 'un autre labyrinthe\r\n' >laby.txt
      ln -s laby.txt lien.txt
      generer --graine 7 lien.txt
      termine 2 "generer_labyrinthe: lien.txt: $non_ordinaire"
      [ -L lien.txt ] || echouer "the link was replaced"
      # Windows takes no line feed in a name.
      generer --graine 7 "$(printf 'a\nb/laby.txt')"
      termine 2 'generer_labyrinthe: a\x0Ab/laby.txt: dossier introuvable'
      for arguments in "--graine 7" --help --version; do
        $lanceur "$generateur" $arguments >/dev/full 2>erreurs
        statut=$?
        termine 2 "generer_labyrinthe: sortie standard: disque plein"
        $lanceur "$generateur" $arguments >&- 2>erreurs
        statut=$?
        termine 2 "generer_labyrinthe: sortie standard: la sortie est fermée"
      done
      # The reader of the pipe is gone long before the last of 150 kB is written.
      { $lanceur "$generateur" --salles 10000 --graine 7 2>erreurs; echo $? >statut; } | head -c 1 >/dev/null
      statut=$(cat statut)
      termine 2 "generer_labyrinthe: sortie standard: la sortie est fermée"
    fi ;;
  memoire)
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
    done ;;
  *) echo "unknown case $cas"; exit 1 ;;
esac
exit $echec
