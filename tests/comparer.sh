# Sourced by the golden-file tests: the end of a run in a case's folder.
#   enregistrer_ou_comparer OBTAINED STATUS
# compares the bytes written (file OBTAINED) with attendu and the exit status
# with statut, or with ENREGISTRER=1 writes both from the run instead: read
# what it wrote before committing it. Ends the script with its status.
enregistrer_ou_comparer() {
  if [ "${ENREGISTRER:-0}" = 1 ]; then
    cp "$1" attendu
    echo "$2" >statut
    echo "recorded $(pwd): status $2"
    exit 0
  fi
  echec=0
  if ! cmp attendu "$1"; then
    echo "--- expected (tail)"; tail -c 600 attendu | od -c | tail -n 20
    echo "--- written (tail)"; tail -c 600 "$1" | od -c | tail -n 20
    echec=1
  fi
  if [ "$2" != "$(cat statut)" ]; then
    echo "exit status $2, expected $(cat statut)"
    echec=1
  fi
  exit $echec
}
