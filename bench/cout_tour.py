#!/usr/bin/env python3
"""Counts the instructions of one game turn, under callgrind (Debian package
valgrind), at two sizes: a turn must cost work proportional to n, not n x n.

    python3 bench/cout_tour.py [--construction build] [--salles 1000 NB_SALLES_MAX]

NB_SALLES_MAX is the largest labyrinth of the game built there.

The labyrinth is a chain of flaps 0 -> 1 -> ... -> n-1 with ten secret
passages out of room 0. The game is played twice, with 1 and with 11 turns of
action 5 (press the slab towards room 1); the difference of the two whole
runs, divided by 10, is the cost of one turn (status, move list, mouse line,
actions, one action), free of the set-up's n x n work.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

from mise_en_place import nb_salles_max

# Secret passages out of room 0.
SECRETS = 10
# Turns of the longer run beyond the shorter one.
TOURS_EN_PLUS = 10


def ecrire_chaine(chemin, n):
    with open(chemin, "wb") as fichier:
        fichier.write(b"%d\r\n" % n)
        for k in range(n):
            fichier.write((b"%d" % (k + 1) if k + 1 < n else b"") + b"\r\n")
        fichier.write(b" ".join(b"%d" % j for j in range(1, SECRETS + 1)) + b"\r\n")
        fichier.write(b"\r\n" * (n - 1))


def instructions(jeu, chemin, tours, dossier):
    sortie = os.path.join(dossier, "callgrind.out")
    reponses = b"C\r\n" + chemin.encode() + b"\r\nF\r\n\r\n" + b"5\r\n1\r\n" * tours
    resultat = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + sortie,
                               jeu], input=reponses, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, check=True)
    with open(sortie) as fichier:
        total = re.search(r"^summary: (\d+)", fichier.read(), re.M)
    if total is None:
        sys.exit(resultat.stderr.decode(errors="replace"))
    return int(total.group(1))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--construction", default="build")
    arguments.add_argument("--salles", type=int, nargs="*")
    options = arguments.parse_args()
    if options.salles is None:
        options.salles = [1000, nb_salles_max(options.construction)]
    jeu = os.path.join(options.construction, "chat_souris")
    with tempfile.TemporaryDirectory(prefix="chat_souris_tour_") as dossier:
        for n in options.salles:
            chemin = os.path.join(dossier, "chaine_%d.txt" % n)
            ecrire_chaine(chemin, n)
            court = instructions(jeu, chemin, 1, dossier)
            long = instructions(jeu, chemin, 1 + TOURS_EN_PLUS, dossier)
            print("n = %5d: %9d instructions per turn (%d per room)"
                  % (n, (long - court) // TOURS_EN_PLUS, (long - court) // TOURS_EN_PLUS // n))


if __name__ == "__main__":
    main()
