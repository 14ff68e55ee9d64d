# Sourced by the end-to-end tests: how a run is judged.

# comparer OBTAINED STATUS EXPECTED EXPECTED_STATUS [ERRORS]
# The bytes written (file OBTAINED) must be those of the file EXPECTED, the
# exit status EXPECTED_STATUS, and the file ERRORS, where the run's error
# output went, empty. Returns 0 when all hold, else says what differs. Its
# verdict is kept in a variable of its own, ecart, so that a caller's echec
# from an earlier comparison stands.
comparer() {
  ecart=0
  if ! cmp "$3" "$1"; then
    echo "--- expected (tail)"; tail -c 600 "$3" | od -c | tail -n 20
    echo "--- written (tail)"; tail -c 600 "$1" | od -c | tail -n 20
    ecart=1
  fi
  if [ "$2" != "$4" ]; then
    echo "exit status $2, expected $4"
    ecart=1
  fi
  if [ -n "${5:-}" ] && [ -s "$5" ]; then
    echo "--- written to standard error"; head -c 2000 "$5"
    ecart=1
  fi
  return $ecart
}

# comparer_erreurs EXPECTED WRITTEN
# The error output written (file WRITTEN) must be the file EXPECTED, or empty
# when there is no such file. Returns 0 when it is, else shows both.
comparer_erreurs() {
  if [ -f "$1" ]; then
    cmp -s "$1" "$2" && return 0
    echo "--- error output expected"; od -c "$1" | head -n 20
  else
    [ -s "$2" ] || return 0
  fi
  echo "--- error output written"; od -c "$2" | head -n 20
  return 1
}

# enregistrer OBTAINED STATUS ERRORS
# Writes a golden case's attendu, statut and erreurs (when the run wrote any)
# in the current folder from a run's standard output, status and error output.
enregistrer() {
  cp "$1" attendu
  echo "$2" >statut
  if [ -s "$3" ]; then cp "$3" erreurs; else rm -f erreurs; fi
  echo "recorded $(pwd): status $2"
}

# enregistrer_ou_comparer OBTAINED STATUS ERRORS [EXPECTED]
# The end of a run in a golden case's folder, the current one: compares the
# standard output (file OBTAINED) with attendu (or EXPECTED), the status with
# statut and the error output (file ERRORS) with erreurs (empty when absent);
# or with ENREGISTRER=1 records them instead: read what it wrote before
# committing it. Ends the script.
enregistrer_ou_comparer() {
  if [ "${ENREGISTRER:-0}" = 1 ]; then
    enregistrer "$1" "$2" "$3"
    exit 0
  fi
  echec=0
  comparer "$1" "$2" "${4:-attendu}" "$(cat statut)" || echec=1
  comparer_erreurs erreurs "$3" || echec=1
  exit $echec
}
