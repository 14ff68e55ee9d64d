# What the package tests share, sourced by paquet_deb.sh, paquet_source.sh
# and paquet_zip.sh.

# prendre_paquet GENERATOR NAME (--cpack CPACK BUILD_FOLDER | FILE): sets
# paquet to the package to test, made here by cpack into $dossier, or the file
# named; ends the test when it is missing or not named NAME.
prendre_paquet() {
  genre=$1
  nom=$2
  shift 2
  if [ "$1" = --cpack ]; then
    "$2" -G "$genre" -B "$dossier/paquet" --config "$3/CPackConfig.cmake" >"$dossier/cpack" 2>&1 ||
      { cat "$dossier/cpack"; exit 1; }
    paquet=$dossier/paquet/$nom
  else
    paquet=$1
  fi
  [ -f "$paquet" ] || { echo "no package $paquet"; ls "$(dirname "$paquet")"; exit 1; }
  [ "$(basename "$paquet")" = "$nom" ] || { echo "the package is not named $nom"; exit 1; }
}

# labyrinthes_attendus FOLDER: each labyrinth of the sources and its
# picture, as the package holds them under FOLDER, one a line.
labyrinthes_attendus() {
  for laby in "$source"/labyrinthes/*.txt; do
    laby=$(basename "$laby")
    printf '%s/%s\n' "$1" "$laby" "$1" "${laby%.txt}.png"
  done
}

# lintian_sans_reproche FILE...: lintian, pedantic and with its information,
# finds no error and no warning but the first upload's, which has no Debian
# bug to close, in the Debian packages, sources or .changes named; else
# its report is shown and echec set.
lintian_sans_reproche() {
  lintian -I --pedantic "$@" >"$dossier/lintian" 2>&1
  statut=$?
  problemes=$(grep '^[EW]: ' "$dossier/lintian" | grep -v '^W: chat-souris: initial-upload-closes-no-bugs ')
  if [ "$statut" != 0 ] || [ -n "$problemes" ]; then
    cat "$dossier/lintian"
    echo "lintian: status $statut, an error or a warning"
    echec=1
  fi
}
