#!/bin/sh
# Installs the Debian packages that building and testing the game needs and a
# fresh machine may lack. Run as root it installs them; otherwise it names them.
set -u
requis="cmake g++ make libgtest-dev libbenchmark-dev"
# Without these, the tests that need them are skipped with the reason: faketime
# drives the clock, clang and its runtime fuzz, valgrind checks memory, graphviz
# draws labyrinths, groff and man-db render the manual pages, time measures
# the benchmark's peak memory.
facultatifs="faketime clang libclang-rt-14-dev valgrind graphviz groff-base man-db time"

manquants() {
  for paquet in "$@"; do
    dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'ok installed' ||
      printf ' %s' "$paquet"
  done
}

absents=$(manquants $requis $facultatifs)
[ -z "$absents" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $absents >/dev/null
  exit $?
fi
echo "Install these Debian packages (as root: apt-get install$absents)."
[ -z "$(manquants $requis)" ]
