#!/bin/sh
# Draws every sample labyrinth beside its file (labyrinthes/NAME.png), with
# the checker's graph and Graphviz's dot (Debian package graphviz).
#   sh outils/dessiner_labyrinthes.sh [CHECKER]   (default build/verifier_labyrinthe)
set -eu
cd "$(dirname "$0")/.."
verificateur=${1:-build/verifier_labyrinthe}
for fichier in labyrinthes/*.txt; do
  "$verificateur" --dot "$fichier" | dot -Tpng -o "${fichier%.txt}.png"
done
