#!/usr/bin/env python3
"""Times the game's set-up on dense labyrinths against the least program that
does the same unavoidable work (bench/vitesse_lumiere.cpp).

    python3 bench/mise_en_place.py [--construction build] [--tours 5] [--grand]

For each size n it writes a dense labyrinth (every room with a flap to every
other room and 10 secret passages) into a temporary folder, then runs, in
turn and alternating, the game through a pipe (answers: C, the file name, F,
an empty line, then the end of input, so the game stops at its first action
question) and the reference program on the same file. Both listings are read
from the pipe and hashed, never written to disk; they must be equal. It prints
the median ratio game / reference of the processor time (user + system) and
of the wall time, and the peak memory (maximum resident set) of each.

The reference reads the clock once per cell (n x n readings, "cellules") and,
as a stricter second reference, once per secret passage ("passages"), which is
how many opening times the game's room table keeps.
"""
import argparse
import fcntl
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Secret passages leaving each room of a dense labyrinth.
SECRETS_PAR_SALLE = 10
# What the game writes before its listing, for the answers below.
DEBUT_JEU = (b"------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------\r\n\r\n"
             b"Voulez vous commencer une partie(C) ou quitter(Q): "
             b"Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n")
# The question that follows the listing.
APRES_LISTE = b"veuillez entrer un niveau de difficulte"
# The listing holds no "v": the first one is that question's.
MARQUE_FIN_LISTE = b"v"
# Bytes read from a pipe at a time, and the pipe's size.
TAILLE_LECTURE = 1 << 20
TAILLE_TUBE = 1 << 20
# Fewer runs give no median worth comparing.
TOURS_MIN = 5
# Reports a program's peak memory (Debian package time).
MESUREUR = "/usr/bin/time"


def ecrire_labyrinthe(chemin, n):
    """Room k: a flap to every other room, secret passages to the next 10."""
    noms = [str(j) for j in range(n)]
    tous = " ".join(noms)
    debuts = []
    position = 0
    for nom in noms:
        debuts.append(position)
        position += len(nom) + 1
    with open(chemin, "wb") as fichier:
        fichier.write(b"%d\r\n" % n)
        for k in range(n):
            avant = tous[:debuts[k]]
            apres = tous[debuts[k + 1]:] if k + 1 < n else ""
            fichier.write((avant + apres).rstrip(" ").encode() + b"\r\n")
        for k in range(n):
            secrets = sorted((k + d) % n for d in range(1, SECRETS_PAR_SALLE + 1))
            fichier.write(" ".join(map(str, secrets)).encode() + b"\r\n")


class Lecteur:
    """Hashes the listing out of a stream: from debut, up to the first marque."""

    def __init__(self, debut, marque):
        self.debut = debut
        self.marque = marque
        self.tete = b""          # the bytes before the listing, to check them
        self.queue = b""         # the first bytes after it
        self.hachage = hashlib.sha256()
        self.taille = 0
        self.fini = marque is None

    def lire(self, morceau):
        if len(self.tete) < len(self.debut):
            manque = len(self.debut) - len(self.tete)
            self.tete += morceau[:manque]
            morceau = morceau[manque:]
        if self.queue or (self.marque is not None and self.fini):
            self.queue = (self.queue + morceau)[:200]
            return
        fin = morceau.find(self.marque) if self.marque is not None else -1
        if fin >= 0:
            self.fini = True
            self.queue = morceau[fin:fin + 200]
            morceau = morceau[:fin]
        self.hachage.update(morceau)
        self.taille += len(morceau)


def lancer(commande, entree, lecteur, memoire):
    """Runs one program; returns (wall s, processor s, peak KiB, status).

    The peak comes from /usr/bin/time, written into the file memoire: a child
    of this script inherits its peak (tens of MiB) through fork, a child of
    time only time's (about 2 MiB)."""
    debut = time.perf_counter()
    processus = subprocess.Popen([MESUREUR, "-f", "%M", "-o", memoire] + commande,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    sortie = processus.stdout.fileno()
    fcntl.fcntl(sortie, fcntl.F_SETPIPE_SZ, TAILLE_TUBE)
    processus.stdin.write(entree)
    processus.stdin.close()
    while morceau := os.read(sortie, TAILLE_LECTURE):
        lecteur.lire(morceau)
    _, etat, usage = os.wait4(processus.pid, 0)
    mur = time.perf_counter() - debut
    processus.returncode = os.waitstatus_to_exitcode(etat)
    processus.stdout.close()
    with open(memoire) as rapport:
        pic = int(rapport.read().split()[-1])
    return mur, usage.ru_utime + usage.ru_stime, pic, processus.returncode


def mesurer(n, construction, tours, dossier):
    chemin = os.path.join(dossier, "dense_%d.txt" % n)
    debut = time.perf_counter()
    ecrire_labyrinthe(chemin, n)
    print("n = %d: labyrinth of %.0f MB written in %.1f s"
          % (n, os.path.getsize(chemin) / 1e6, time.perf_counter() - debut), flush=True)
    reponses = b"C\r\n" + chemin.encode() + b"\r\nF\r\n\r\n"
    programmes = {
        "jeu": ([os.path.join(construction, "chat_souris")], reponses, DEBUT_JEU, MARQUE_FIN_LISTE),
        "cellules": ([os.path.join(construction, "bench", "vitesse_lumiere"), chemin, "cellules"],
                     b"", b"", None),
        "passages": ([os.path.join(construction, "bench", "vitesse_lumiere"), chemin, "passages"],
                     b"", b"", None),
    }
    mesures = {nom: [] for nom in programmes}
    listes = set()
    for tour in range(tours):
        for nom, (commande, entree, tete, marque) in programmes.items():
            lecteur = Lecteur(tete, marque)
            mur, processeur, memoire, statut = lancer(commande, entree, lecteur,
                                                      os.path.join(dossier, "memoire"))
            if statut != 0 or lecteur.tete != tete:
                sys.exit("%s failed on n = %d (status %d)" % (nom, n, statut))
            if nom == "jeu" and not lecteur.queue.startswith(APRES_LISTE):
                sys.exit("the game did not ask the level after its listing")
            listes.add((lecteur.taille, lecteur.hachage.hexdigest()))
            mesures[nom].append((mur, processeur, memoire))
    os.remove(chemin)
    if len(listes) != 1:
        sys.exit("the listings differ on n = %d: %s" % (n, listes))
    taille, _ = listes.pop()
    print("  listing: %.0f MB, the same bytes from every run" % (taille / 1e6))

    def rapports(reference, rang):
        return statistics.median(j[rang] / r[rang]
                                 for j, r in zip(mesures["jeu"], mesures[reference]))

    for nom, lignes in mesures.items():
        print("  %-9s median processor %.3f s, wall %.3f s, peak %.1f MiB"
              % (nom, statistics.median(l[1] for l in lignes),
                 statistics.median(l[0] for l in lignes), max(l[2] for l in lignes) / 1024))
    for reference in ("cellules", "passages"):
        print("  game / %-9s processor x%.2f, wall x%.2f, peak memory x%.2f"
              % (reference, rapports(reference, 1), rapports(reference, 0),
                 max(l[2] for l in mesures["jeu"]) / max(l[2] for l in mesures[reference])))


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--construction", default="build",
                           help="the CMake build folder (default: build)")
    arguments.add_argument("--tours", type=int, default=5,
                           help="runs of each program per size, alternating (at least %d)"
                           % TOURS_MIN)
    arguments.add_argument("--grand", action="store_true",
                           help="also n = 10000: a 0.6 GB file in the temporary folder, "
                                "1.2 GB of memory per program, a few minutes")
    arguments.add_argument("--salles", type=int, nargs="*",
                           help="sizes to measure instead of 500 and 2000")
    options = arguments.parse_args()
    tailles = options.salles or [500, 2000]
    if options.grand:
        tailles.append(10000)
    if options.tours < TOURS_MIN:
        sys.exit("at least %d runs of each program" % TOURS_MIN)
    if not os.access(MESUREUR, os.X_OK):
        sys.exit("%s is missing (Debian package time)" % MESUREUR)
    if any(n <= SECRETS_PAR_SALLE or n > 10000 for n in tailles):
        sys.exit("sizes run from %d to 10000" % (SECRETS_PAR_SALLE + 1))
    for programme in ("chat_souris", os.path.join("bench", "vitesse_lumiere")):
        if not os.access(os.path.join(options.construction, programme), os.X_OK):
            sys.exit("build first: cmake -S . -B %s && cmake --build %s -j"
                     % (options.construction, options.construction))
    print("%d processors, %.0f GiB of memory, %d runs of each program per size"
          % (os.cpu_count(), os.sysconf("SC_PAGE_SIZE") * os.sysconf("SC_PHYS_PAGES") / 2**30,
             options.tours))
    dossier = tempfile.mkdtemp(prefix="chat_souris_bench_")
    try:
        for n in tailles:
            mesurer(n, options.construction, options.tours, dossier)
    finally:
        shutil.rmtree(dossier)


if __name__ == "__main__":
    main()
