# Sourced by the end-to-end tests: how a run is judged.

# comparer OBTAINED STATUS EXPECTED EXPECTED_STATUS [ERRORS]
# The bytes written (file OBTAINED) must be those of the file EXPECTED, the
# exit status EXPECTED_STATUS, and the file ERRORS, where the run's error
# output went, empty. Returns 0 when all hold, else says what differs.
comparer() {
  echec=0
  if ! cmp "$3" "$1"; then
    echo "--- expected (tail)"; tail -c 600 "$3" | od -c | tail -n 20
    echo "--- written (tail)"; tail -c 600 "$1" | od -c | tail -n 20
    echec=1
  fi
  if [ "$2" != "$4" ]; then
    echo "exit status $2, expected $4"
    echec=1
  fi
  if [ -n "${5:-}" ] && [ -s "$5" ]; then
    echo "--- written to standard error"; head -c 2000 "$5"
    echec=1
  fi
  return $echec
}

# enregistrer_ou_comparer OBTAINED STATUS [EXPECTED [ERRORS]]
# The end of a run in a golden case's folder: compares it with attendu (or
# EXPECTED) and statut, or with ENREGISTRER=1 writes both from the run
# instead: read what it wrote before committing it. Ends the script.
enregistrer_ou_comparer() {
  if [ "${ENREGISTRER:-0}" = 1 ]; then
    cp "$1" attendu
    echo "$2" >statut
    echo "recorded $(pwd): status $2"
    exit 0
  fi
  comparer "$1" "$2" "${3:-attendu}" "$(cat statut)" "${4:-}"
  exit $?
}
