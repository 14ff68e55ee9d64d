#!/bin/sh
# Builds the game's fuzz targets with clang in build-fuzz/ and runs them all
# at once for the given number of seconds, then prints, for each target, the
# inputs it ran and its outcome.
#   sh outils/fuzz.sh [SECONDS [PROCESSES [TARGET...]]]
# SECONDS defaults to 60; PROCESSES, the processes given to each target
# (libFuzzer's -fork), to 1; the targets to labyrinthe, entree, dialogue and
# verificateur.
# Each target keeps what it learns in build-fuzz/corpus/TARGET/, so that a
# later run starts from there, and its log in build-fuzz/journal_TARGET.txt.
# An input that breaks the game is written to build-fuzz/trouvailles/TARGET/
# and makes the script fail: replay it with build/fuzz/rejouer_TARGET FILE,
# mend the game, and keep the file in fuzz/corpus/TARGET/ as a regression case.
set -u
cd "$(dirname "$0")/.." || exit 1
racine=$(pwd)
secondes=${1:-60}
processus=${2:-1}
[ $# -gt 2 ] && shift 2 || set --
cibles=${*:-labyrinthe entree dialogue verificateur}
construction=$racine/build-fuzz
# An input that takes longer than this is a hang: the game must never wait
# on anything but standard input, which the targets feed from memory.
delai_max=10

for outil in clang++ cmake; do
  command -v "$outil" >/dev/null || { echo "fuzz: $outil is missing (sh outils/dependances.sh)"; exit 1; }
done
cmake -S . -B "$construction" -DCHAT_SOURIS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
  for cible in $cibles; do
    cmake --build "$construction" -j"$(nproc)" --target "fuzz_$cible" >/dev/null || exit 1
  done || { echo "fuzz: the build failed"; exit 1; }

for cible in $cibles; do
  mkdir -p "$construction/corpus/$cible" "$construction/trouvailles/$cible"
  parallele=
  [ "$processus" -gt 1 ] && parallele=-fork=$processus
  # The targets change their working folder: every path given is absolute.
  mkdir -p "$construction/tmp/$cible"
  TMPDIR=$construction/tmp/$cible "$construction/fuzz/fuzz_$cible" $parallele -max_total_time="$secondes" \
    -timeout="$delai_max" -print_final_stats=1 \
    -artifact_prefix="$construction/trouvailles/$cible/" \
    "$construction/corpus/$cible" "$racine/fuzz/corpus/$cible" \
    >"$construction/journal_$cible.txt" 2>&1 &
  echo $! >"$construction/pid_$cible"
done

echec=0
for cible in $cibles; do
  wait "$(cat "$construction/pid_$cible")"
  statut=$?
  rm -rf "$construction/pid_$cible" "$construction/tmp/$cible"
  journal=$construction/journal_$cible.txt
  # libFuzzer's final count, or in fork mode its last status line, which
  # starts with the count of inputs run so far.
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal")
  [ -n "$executions" ] ||
    executions=$(grep -o '^#[0-9][0-9]*' "$journal" | tail -n 1 | tr -d '#')
  trouvailles=$(ls "$construction/trouvailles/$cible" | wc -l)
  if [ "$statut" = 0 ] && [ "$trouvailles" = 0 ]; then
    resultat="no finding"
  else
    resultat="FINDING (status $statut): see $journal and $construction/trouvailles/$cible/"
    echec=1
  fi
  printf '%-12s %s s, %s executions, %s\n' "$cible" "$secondes" "${executions:-0}" "$resultat"
done
exit $echec
