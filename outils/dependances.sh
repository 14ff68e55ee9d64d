#!/bin/sh
# What building and testing the game needs, installed or named.
#   sh outils/dependances.sh [jeu|tests|ci]
#   jeu    only what building the game and the checker needs: CMake and a
#          C++ compiler;
#   tests  (the default) also GoogleTest and Google Benchmark, and the tools
#          some tests use, which skip with the reason where one is missing;
#   ci     everything CI runs, where a missing tool is a failure: also clang,
#          the cross compilers for the Linux targets and Windows with
#          GoogleTest's sources, qemu-user and wine, the Debian packaging
#          tools (dpkg-dev, debhelper, lintian), unzip, clang-format and
#          clang-tidy.
# On Debian, run as root, it installs what is missing; otherwise it names
# it. It fails only when something required is absent.
set -u
niveau=${1:-tests}

# Debian packages, by level: required, then wanted (the tests that need
# one skip without it). clang and its runtime fuzz, valgrind checks memory,
# graphviz draws labyrinths, groff and man-db render the manual pages, mandoc
# makes them HTML for the Windows zip, time measures the benchmarks' peak memory,
# python3 drives the terminal and limit tests, tmux the terminal benchmark,
# acl and attr give files the ACLs and attributes a replaced file must keep.
paquets_jeu="cmake g++ make"
paquets_tests="libgtest-dev libbenchmark-dev"
paquets_voulus="clang libclang-rt-14-dev valgrind graphviz groff-base man-db mandoc time python3 tmux strace
  acl attr"
# The cross builds build GoogleTest from its sources (package googletest).
paquets_croises="g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu
  g++-powerpc64le-linux-gnu g++-riscv64-linux-gnu g++-s390x-linux-gnu googletest qemu-user
  g++-mingw-w64-x86-64 wine wine64"
# The .deb is made from debian/ by dpkg-buildpackage and debhelper, it and
# the Windows zip checked, the sources' layout and habits checked.
paquets_paquetage="dpkg-dev debhelper lintian file unzip clang-format clang-tidy"

# Commands and headers, by level, for a machine without Debian's tools.
commandes_jeu="cmake c++ make"
entetes_tests="gtest/gtest.h benchmark/benchmark.h"
commandes_ci="clang++ python3 groff mandoc dot
  aarch64-linux-gnu-g++ arm-linux-gnueabihf-g++ i686-linux-gnu-g++ powerpc64le-linux-gnu-g++
  riscv64-linux-gnu-g++ s390x-linux-gnu-g++
  qemu-aarch64 qemu-arm qemu-i386 qemu-ppc64le qemu-riscv64 qemu-s390x
  x86_64-w64-mingw32-g++-posix wine
  dpkg-buildpackage dh lintian file unzip clang-format clang-tidy"

case $niveau in
  jeu) requis=$paquets_jeu voulus= ;;
  tests) requis="$paquets_jeu $paquets_tests" voulus=$paquets_voulus ;;
  ci) requis="$paquets_jeu $paquets_tests $paquets_voulus $paquets_croises $paquets_paquetage"
      voulus= ;;
  *) echo "usage: sh outils/dependances.sh [jeu|tests|ci]" >&2; exit 2 ;;
esac

paquets_absents() {
  for paquet in "$@"; do
    dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'ok installed' ||
      printf ' %s' "$paquet"
  done
}

commandes_absentes() {
  for commande in "$@"; do
    command -v "$commande" >/dev/null 2>&1 || printf ' %s' "$commande"
  done
}

entetes_absents() {
  for entete in "$@"; do
    printf '#include <%s>\n' "$entete" | c++ -x c++ -E - >/dev/null 2>&1 || printf ' <%s>' "$entete"
  done
}

# Without Debian's tools: the commands and headers, named when missing.
sans_debian() {
  absents=$(commandes_absentes $commandes_jeu)
  [ "$niveau" = jeu ] || absents="$absents$(entetes_absents $entetes_tests)"
  [ "$niveau" = ci ] && absents="$absents$(commandes_absentes $commandes_ci)"
  [ -z "$absents" ] && exit 0
  echo "Missing:$absents (install them with your system's packages)."
  exit 1
}

command -v dpkg-query >/dev/null 2>&1 || sans_debian

absents=$(paquets_absents $requis $voulus)
[ -z "$absents" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $absents >/dev/null
  exit $?
fi
echo "Install these Debian packages (as root: apt-get install$absents)."
[ -z "$(paquets_absents $requis)" ]
