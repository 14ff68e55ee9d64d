#!/usr/bin/env python3
"""Bursts of ending signals at random moments while --corriger or the maker
writes a file in the place of another through a named temporary file:

    python3 salves_de_signaux.py CHECKER MAKER SEAM

Each kind of ending signal, in bursts of two and of three sent back to back,
ten times each (200 runs, the checker's --corriger and the maker in turn),
each burst after a random wait of up to a few milliseconds. The seam refuses
nameless temporary files and slows every write to the temporary file, so
that most bursts find it there. Whatever the moment, a run ends by its
signal or has written its file; SORTIE is either as it was or whole; and no
temporary file is left. Prints each run that breaks one of these, and exits
1 if any did."""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SIGNAUX = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGXCPU,
           signal.SIGALRM, signal.SIGUSR1, signal.SIGUSR2, signal.SIGVTALRM, signal.SIGPROF)
SALVES = (2, 3)
ESSAIS_PAR_SALVE = 10
# How long each write to the temporary file waits (ms), and the longest
# wait before a burst (s): the file's writing takes about the first.
ECRITURE_LENTE = 4
ATTENTE_MAX = 0.006
UNIX = b"3\n1\n2\n\n2\n\n0\n"
ANCIEN = b"ancien"


def par_defaut():
    """The child starts with every ending signal at its default action,
    whatever the test's runner left ignored."""
    for numero in SIGNAUX:
        signal.signal(numero, signal.SIG_DFL)


def commande(programme, verificateur, generateur):
    if programme == "corriger":
        return [verificateur, "--corriger", "sortie.txt", "unix.txt"]
    return [generateur, "--graine", "7", "sortie.txt"]


def ecrit_sans_signal(programme, verificateur, generateur, dossier, environnement):
    """The bytes the program writes into SORTIE when nothing stops it."""
    subprocess.run(commande(programme, verificateur, generateur), cwd=dossier,
                   env=environnement, stdout=subprocess.DEVNULL, check=True)
    with open(os.path.join(dossier, "sortie.txt"), "rb") as fichier:
        return fichier.read()


def preparer(dossier):
    shutil.rmtree(dossier, ignore_errors=True)
    os.mkdir(dossier)
    with open(os.path.join(dossier, "unix.txt"), "wb") as fichier:
        fichier.write(UNIX)
    with open(os.path.join(dossier, "sortie.txt"), "wb") as fichier:
        fichier.write(ANCIEN)


def juger(dossier, statut, numero, ecrit):
    """What is wrong with the run, or None."""
    if statut not in (0, -numero):
        return "status %d" % statut
    restes = sorted(set(os.listdir(dossier)) - {"unix.txt", "sortie.txt"})
    if restes:
        return "left: %s" % " ".join(restes)
    with open(os.path.join(dossier, "sortie.txt"), "rb") as fichier:
        contenu = fichier.read()
    if contenu not in (ANCIEN, ecrit):
        return "SORTIE cut: %d bytes" % len(contenu)
    if statut == 0 and contenu != ecrit:
        return "status 0, SORTIE not written"
    return None


def main():
    verificateur, generateur, interception = sys.argv[1:4]
    environnement = dict(os.environ, LD_PRELOAD=interception, CHAT_SOURIS_SANS_NOM_REFUSE="1",
                         CHAT_SOURIS_ECRITURE_LENTE=str(ECRITURE_LENTE))
    racine = tempfile.mkdtemp()
    dossier = os.path.join(racine, "d")
    hasard = random.Random()
    attendus = {}
    for programme in ("corriger", "generateur"):
        preparer(dossier)
        attendus[programme] = ecrit_sans_signal(programme, verificateur, generateur, dossier,
                                                environnement)
    echecs = 0
    essai = 0
    for numero in SIGNAUX:
        for salve in SALVES:
            for _ in range(ESSAIS_PAR_SALVE):
                programme = ("corriger", "generateur")[essai % 2]
                essai += 1
                preparer(dossier)
                lance = subprocess.Popen(commande(programme, verificateur, generateur),
                                         cwd=dossier, env=environnement,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         preexec_fn=par_defaut)
                time.sleep(hasard.uniform(0, ATTENTE_MAX))
                for _ in range(salve):
                    lance.send_signal(numero)
                faute = juger(dossier, lance.wait(), numero, attendus[programme])
                if faute:
                    echecs += 1
                    print("%s, %d x %s: %s" % (programme, salve, signal.Signals(numero).name,
                                               faute))
    shutil.rmtree(racine)
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
