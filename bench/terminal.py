#!/usr/bin/env python3
"""Times the game's set-up shown in a terminal, tmux, against `cat` of the
same bytes into the same terminal.

    python3 bench/terminal.py [--construction build] [--salles 2000] [--tours 5]

It writes a dense labyrinth of n rooms (outils/labyrinthe_dense.py),
records once into a file what the game writes for the answers C, the file
name, F and an empty line (then the input ends: it stops at its first action
question), and starts a tmux server of its own (socket chat_souris_banc) with
one 200 x 50 pane running sh, in a UTF-8 locale, as a player's. Then it runs,
alternating, in that pane:

  jeu  the game, its answers from a file, its output to the pane;
  cat  `cat` of the recorded output to the pane.

Each run is timed from the command's start to the pane's shell being back
(the command ends with `tmux wait-for -S`). It prints the median of each and
the median of the ratios run by run, against the target of 1.2.
"""
import argparse
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "outils"))
from labyrinthe_dense import ecrire_labyrinthe  # noqa: E402

# The terminal's own socket: no tmux server of the user is touched.
SOCKET = "chat_souris_banc"
LOCALE = "C.UTF-8"
TOURS_MIN = 5
CIBLE = 1.2


def tmux(*arguments, **options):
    return subprocess.run(["tmux", "-L", SOCKET] + list(arguments), check=True, **options)


def dans_le_panneau(commande):
    """Runs commande in the pane's shell; the seconds until the shell is back."""
    attente = subprocess.Popen(["tmux", "-L", SOCKET, "wait-for", "fini"])
    debut = time.perf_counter()
    tmux("send-keys", "-t", "banc", commande + "; tmux -L %s wait-for -S fini" % SOCKET, "Enter")
    attente.wait()
    duree = time.perf_counter() - debut
    if attente.returncode != 0:
        sys.exit("tmux wait-for failed")
    return duree


def vider_le_panneau():
    dans_le_panneau("clear")
    tmux("clear-history", "-t", "banc")


def mesurer(jeu, n, tours, dossier):
    chemin = os.path.join(dossier, "dense.txt")
    reponses = os.path.join(dossier, "reponses")
    enregistre = os.path.join(dossier, "sortie")
    ecrire_labyrinthe(chemin, n)
    with open(reponses, "wb") as fichier:
        fichier.write(b"C\r\n" + chemin.encode() + b"\r\nF\r\n\r\n")
    with open(reponses, "rb") as entree, open(enregistre, "wb") as sortie:
        subprocess.run([jeu], stdin=entree, stdout=sortie, check=True)
    print("n = %d: the game writes %.1f MB; %d runs of each in a %s pane"
          % (n, os.path.getsize(enregistre) / 1e6, tours, LOCALE), flush=True)
    commandes = {
        "jeu": "%s < %s" % (shlex.quote(jeu), shlex.quote(reponses)),
        "cat": "cat %s" % shlex.quote(enregistre),
    }
    temps = {nom: [] for nom in commandes}
    for _ in range(tours):
        for nom, commande in commandes.items():
            vider_le_panneau()
            temps[nom].append(dans_le_panneau(commande))
    for nom, durees in temps.items():
        print("  %-3s median wall %.3f s (%s)" % (nom, statistics.median(durees),
                                                 " ".join("%.3f" % d for d in durees)))
    rapport = statistics.median(j / c for j, c in zip(temps["jeu"], temps["cat"]))
    print("  game / cat: x%.2f (target %.1f)" % (rapport, CIBLE))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--construction", default="build",
                           help="the CMake build folder (default: build)")
    arguments.add_argument("--salles", type=int, default=2000, help="rooms (default: 2000)")
    arguments.add_argument("--tours", type=int, default=5,
                           help="runs of each, alternating (at least %d)" % TOURS_MIN)
    options = arguments.parse_args()
    if options.tours < TOURS_MIN:
        sys.exit("at least %d runs of each" % TOURS_MIN)
    if shutil.which("tmux") is None:
        sys.exit("tmux is missing (Debian package tmux)")
    jeu = os.path.abspath(os.path.join(options.construction, "chat_souris"))
    if not os.access(jeu, os.X_OK):
        sys.exit("build first: cmake -S . -B %s && cmake --build %s -j"
                 % (options.construction, options.construction))
    dossier = tempfile.mkdtemp(prefix="chat_souris_terminal_")
    environnement = ["-e", "LC_ALL=" + LOCALE, "-e", "LANG=" + LOCALE]
    tmux("-f", "/dev/null", "new-session", "-d", "-s", "banc", "-x", "200", "-y", "50",
         *environnement, "sh")
    try:
        mesurer(jeu, options.salles, options.tours, dossier)
    finally:
        tmux("kill-server")
        shutil.rmtree(dossier)


if __name__ == "__main__":
    main()
