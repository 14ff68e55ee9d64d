#!/bin/sh
# Checks the C++ of src/, tests/, fuzz/ and bench/ against the tools' own
# rules, and fails on any difference or finding:
#   format    every file laid out as .clang-format says (clang-format);
#   tidy      no finding of the checks .clang-tidy names (clang-tidy), on the
#             files of a compile database configured in build-style/;
#   modules   no module includes, through its header or its code, a module
#             that includes it back.
#   sh outils/verifier_style.sh [format|tidy|modules|compter]...
# With no argument it runs all three. compter only counts, file by file, the
# lines clang-format would change, and fails on none.
set -u
cd "$(dirname "$0")/.." || exit 1
construction=build-style
# clang-tidy runs this many files at once.
processus=6

fichiers_cpp() {
  git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'bench/*.cpp'
}

exiger_outil() {
  command -v "$1" >/dev/null || { echo "style: $1 is missing (Debian package $1)"; exit 1; }
}

verifier_format() {
  exiger_outil clang-format
  fichiers_cpp | xargs clang-format --dry-run --Werror
}

compter_format() {
  exiger_outil clang-format
  for fichier in $(fichiers_cpp); do
    lignes=$(clang-format "$fichier" | diff "$fichier" - | grep -c '^>')
    [ "$lignes" -gt 0 ] && echo "$lignes $fichier"
  done | sort -rn
  return 0
}

# The LD_PRELOAD seam of the fault cases defines the C library's own
# functions, whose headers name their parameters as the library does.
SEAM=tests/fautes/interception.cpp

# clang-tidy on the files named on its standard input, processus at once,
# then without clang's counts of the warnings it kept quiet.
tidy() {
  journal=$construction/tidy.txt
  xargs -P"$processus" -n4 clang-tidy -p "$construction" --quiet "$@" >"$journal" 2>&1
  statut=$?
  grep -v '^[0-9]* warnings\{0,1\} generated\.$' "$journal"
  return $statut
}

verifier_tidy() {
  exiger_outil clang-tidy
  # With the stricter warnings, which clang-tidy reports as findings too.
  cmake -S . -B "$construction" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCHAT_SOURIS_STRICT=ON >/dev/null || return 1
  # The Windows bodies of systeme and U_FENETRE are not in a Linux build's compile database.
  fichiers_cpp | grep '\.cpp$' | grep -v -e '^src/.*_windows\.cpp$' -e "^$SEAM" | tidy || return 1
  echo "$SEAM" | tidy --checks=-readability-inconsistent-declaration-parameter-name
}

verifier_modules() {
  python3 - src <<'EOF'
import os, re, sys
dossier = sys.argv[1]
# systeme_posix.cpp and systeme_windows.cpp are the two bodies of systeme (and so for
# remplacement and U_FENETRE).
module = lambda nom: re.sub(r"_(posix|windows)$", "", os.path.splitext(nom)[0])
inclus = {}
for nom in os.listdir(dossier):
    with open(os.path.join(dossier, nom), encoding="latin-1") as source:
        for entete in re.findall(r'^#include "([^"]+)"', source.read(), re.M):
            if module(entete) != module(nom):
                inclus.setdefault(module(nom), set()).add(module(entete))
def chemin(de, vers, vus):
    if de == vers:
        return [de]
    for suivant in inclus.get(de, ()):
        if suivant not in vus:
            vus.add(suivant)
            reste = chemin(suivant, vers, vus)
            if reste:
                return [de] + reste
    return None
cycles = [c for m in sorted(inclus) for s in sorted(inclus[m])
          for c in [chemin(s, m, {s})] if c]
for cycle in cycles:
    print("style: modules include each other: " + " -> ".join([cycle[-1]] + cycle))
sys.exit(1 if cycles else 0)
EOF
}

echec=0
for etape in ${*:-format tidy modules}; do
  case $etape in
    format) verifier_format || { echo "style: run clang-format -i on the files above"; echec=1; } ;;
    tidy) verifier_tidy || echec=1 ;;
    modules) verifier_modules || echec=1 ;;
    compter) compter_format ;;
    *) echo "style: no such check: $etape"; exit 2 ;;
  esac
done
exit $echec
