# What the fault cases of the game (jeu.sh) and of the tools for authors
# (verificateur.sh, corriger.sh, generateur.sh, remplacement.sh, through
# outils_commun.sh) share, sourced by each:
#   jeu.sh GAME CASE    verificateur.sh GAME CASE    ...
# Each case is a function cas_CASE of the script, run in a fresh scratch
# folder (the prologue's); it writes its inputs and the expected bytes
# (attendu), runs a program and checks what it wrote, on both outputs, and
# its exit status. tests/CMakeLists.txt registers one test per cas_ function
# of each script. A case that cannot run here prints why and exits 77
# (skipped). The checker and the maker are the ones beside GAME. The
# environment tells about the build:
#   CHAT_SOURIS_SYSTEME        the system it is for (CMake's name), Linux by default;
#   CHAT_SOURIS_CONSTRUCTION   simple, sanitizer or emulateur;
#   CHAT_SOURIS_LANCEUR        a command the programs run under (an emulator);
#   CHAT_SOURIS_INTERCEPTION   the seam interception.cpp, built as a library.
ici=$(cd "$(dirname "$0")" && pwd)
essais=$ici/..
. "$essais/prologue.sh"
jeu=$(absolu "$1")
cas=$2
systeme=${CHAT_SOURIS_SYSTEME:-Linux}
construction=${CHAT_SOURIS_CONSTRUCTION:-simple}
interception=${CHAT_SOURIS_INTERCEPTION:-}
exe=
case $jeu in *.exe) exe=.exe ;; esac
verificateur=$(dirname "$jeu")/verifier_labyrinthe$exe
generateur=$(dirname "$jeu")/generer_labyrinthe$exe
cd "$dossier" || exit 1

# Runs the case, once skipped on other systems than Linux where the script's
# linux_seulement gives a reason for it.
lancer_cas() {
  raison=$(linux_seulement "$cas")
  [ -n "$raison" ] && seulement_sous_linux "$systeme" "$raison"
  "cas_$cas"
}

# A case that limits the memory with ulimit -v: AddressSanitizer and the
# emulators reserve address space of their own, far beyond any such limit.
limite_de_memoire_possible() {
  case $construction in
    sanitizer) echo "skipped: AddressSanitizer reserves terabytes of address space"; exit 77 ;;
    emulateur) echo "skipped: the emulator reserves the program's address space itself"; exit 77 ;;
  esac
}

# A case that loads the seam into the program it runs.
avec_interception() {
  if [ -z "$interception" ] || [ "$construction" = emulateur ]; then
    echo "skipped: the seam is loaded only into a program that runs natively on Linux"
    exit 77
  fi
  # It comes before AddressSanitizer's runtime, which then must not object.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
  export ASAN_OPTIONS
}

# One room, with a flap and a secret passage back into itself.
une_salle() {
  printf '1\r\n0\r\n0\r\n' >"${1:-une_salle.txt}"
}

# The same character, COUNT times.
repeter() {
  awk -v c="$1" -v n="$2" 'BEGIN { s = c; while (length(s) < n) s = s s; printf "%s", substr(s, 1, n) }'
}

# EXPECTED_STATUS: compares what the program wrote with attendu, and ends the case.
comparer_et_finir() {
  comparer obtenu "$statut" attendu "$1" erreurs
  exit $?
}

# N lines of a labyrinth of N rooms, each room's naming every other room.
vers_toutes_les_autres() {
  awk -v n="$1" 'BEGIN {
    for (i = 0; i < n; i++) {
      s = ""
      for (j = 0; j < n; j++) if (j != i) s = s (s == "" ? "" : " ") j
      printf "%s\r\n", s
    }
  }'
}

# A word of 16 MiB of zeros in a file of one room: each cut of 32 zeros is
# read as a number, for a word's time, not a scan of the whole block read.
# About 0.05 s, where it took a minute: a limit of 5 s of processor time
# tells them apart on any machine, but under an emulator, whose own time
# it counts.
mot_de_zeros() {
  if [ "$construction" = emulateur ]; then
    echo "skipped: the limit would count the emulator's processor time"
    exit 77
  fi
  { printf '1\r\n'; head -c 16777216 /dev/zero | tr '\0' 0; printf '\r\n'; } >zeros.txt
}
