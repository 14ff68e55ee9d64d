#!/usr/bin/env python3
"""Runs a program with a standard input or output left non-blocking, as
another program may leave a terminal or a pipe it shared.

    non_bloquant.py entree|sortie ANSWERS OUTPUT PROGRAM [ARGUMENT...]

entree: standard input is a non-blocking pipe, empty when the program first
reads it: the answers (the file ANSWERS) are written only once the program
has written its first bytes, and some time after.
sortie: standard output is a non-blocking pipe read slowly, a little at a
time, so that it is full whenever the program writes.

Every byte the program writes goes to the file OUTPUT; the script exits with
the program's status.
"""
import fcntl
import os
import subprocess
import sys
import time

# How long the writer of the answers waits after the program's first bytes:
# its read of the empty pipe has long been made.
ATTENTE_REPONSES = 0.2
# What the slow reader takes at a time, and how long it waits between.
MORCEAU_LENT = 4096
PAUSE_LECTEUR = 0.001


def non_bloquant(descripteur):
    drapeaux = fcntl.fcntl(descripteur, fcntl.F_GETFL)
    fcntl.fcntl(descripteur, fcntl.F_SETFL, drapeaux | os.O_NONBLOCK)


def tout_lire(descripteur, sortie, morceau, pause):
    while True:
        try:
            octets = os.read(descripteur, morceau)
        except BlockingIOError:
            time.sleep(pause)
            continue
        if not octets:
            return
        sortie.write(octets)
        time.sleep(pause)


def entree_non_bloquante(reponses, sortie, commande):
    lecture, ecriture = os.pipe()
    non_bloquant(lecture)
    tube_sortie = os.pipe()
    programme = subprocess.Popen(commande, stdin=lecture, stdout=tube_sortie[1])
    os.close(lecture)
    os.close(tube_sortie[1])
    premiers = os.read(tube_sortie[0], 1 << 16)
    sortie.write(premiers)
    time.sleep(ATTENTE_REPONSES)
    os.write(ecriture, reponses)
    os.close(ecriture)
    tout_lire(tube_sortie[0], sortie, 1 << 16, 0)
    return programme.wait()


def sortie_non_bloquante(reponses, sortie, commande):
    lecture, ecriture = os.pipe()
    non_bloquant(ecriture)
    programme = subprocess.Popen(commande, stdin=subprocess.PIPE, stdout=ecriture)
    os.close(ecriture)
    programme.stdin.write(reponses)
    programme.stdin.close()
    tout_lire(lecture, sortie, MORCEAU_LENT, PAUSE_LECTEUR)
    return programme.wait()


def main():
    mode, reponses, sortie = sys.argv[1:4]
    commande = sys.argv[4:]
    with open(reponses, "rb") as fichier:
        octets = fichier.read()
    with open(sortie, "wb") as fichier:
        lancer = entree_non_bloquante if mode == "entree" else sortie_non_bloquante
        sys.exit(lancer(octets, fichier, commande))


if __name__ == "__main__":
    main()
