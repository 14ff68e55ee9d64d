#!/usr/bin/env python3
"""Times the game's set-up and the checker on dense labyrinths, against the
machine's I/O floor and the least memory a matrix of two bits a cell needs.

    python3 bench/mise_en_place.py [--construction build] [--tours 5] [--salles N ...]
                                   [--coeurs 2,3] [--sans-table]
    python3 bench/mise_en_place.py --salles N --ecrire FICHIER

For each size n (500, 2000 and NB_SALLES_MAX, 10000, unless --salles says
otherwise) it writes
a dense labyrinth (every room with a flap to every other room and 10 secret
passages) into a temporary folder, records the game's listing of it once, then
runs, in turn and alternating, each of:

  jeu       the game through a pipe (answers: C, the file name, F, an empty
            line, then the end of input: it stops at its first action question);
  plancher  the I/O floor: `cat FILE > /dev/null; cat LISTING` into the same
            pipe, reading the file and writing the listing's bytes, nothing else;
  verif     the checker on the file;
  chargeur  the game's loader alone (bench/chargeur), which reads the file as
            the set-up does and stops before the listing.

Every byte read from the pipe is hashed, never written to disk: the listing of
every run of the game and of the floor must be the same (SHA-256). It prints,
per size, the median of the ratios run by run of the processor time (user +
system) and of the wall time, and the peak memory (maximum resident set) of
each program against 2n^2/8 bytes, the matrix's two planes.

Then, per size and alternating, against floors that share none of the
programs' code: the game with its output into /dev/null against `cat` of the
file and of the listing into /dev/null (target 2.5); `verifier_labyrinthe
--dot` against the checker on the file plus `cat` of the graph it writes
(target 1.5); `--corriger` against `cp` of the file and the checker on the
copy (target 1.3); `--chemin` to the last room against the checker's own
report (target 2).

Then, alternating as above: the game, the checker and the loader on a file of
one room and a word of 8 MB of zeros, against the dense labyrinth nearest
that size (the processor time's median ratio run by run, target 3); and the
checker against the loader on the sparse labyrinth of NB_SALLES_MAX rooms
that generer_labyrinthe --graine 1 makes with its other defaults (target 1.3),
and against `cat` of it (target 6).

Then the labyrinth maker as it makes a labyrinth of NB_SALLES_MAX rooms with
its defaults, and one with every secret passage: its peak memory against the
game's peak setting up a game on that file (the answers above, its output
thrown away; target 1.25), and its processor time against `head -c` writing
as many bytes into a file (target 12). Then (unless
--sans-table) it has generer_labyrinthe make two labyrinths of NB_SALLES_MAX
rooms, one with its defaults and one with every secret passage (489 MB), and
compares the game's peak memory on each, run by run: the room table keeps no
moment per secret passage, so the second must stay within CIBLE_TABLE times
the first.

Then one run of PARTIES games against one game, alternating, of a
labyrinth of NB_SALLES_MAX rooms whose rooms but room 0 hold four flaps each
(the mouse in room 0, each game won at once): the peaks of address space and
of resident memory that outils/memoire_des_parties.py reads, which must stay
within CIBLE_PARTIES of one game's. With --parties it measures only that.

With --ecrire it only writes the dense labyrinth of N rooms into FICHIER, for
callgrind, say.
"""
import argparse
import fcntl
import hashlib
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "outils"))
from labyrinthe_dense import SECRETS_PAR_SALLE, ecrire_labyrinthe  # noqa: E402
from memoire_des_parties import mesurer as mesurer_les_parties  # noqa: E402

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
# The sizes measured by default, with the largest a labyrinth may have.
TAILLES = [500, 2000]
# What the game and the checker may take beyond the matrix's two planes.
MARGE_MEMOIRE = 16 << 20
# The targets: processor time against the floor, the checker against the loader.
CIBLE_PLANCHER = 2.5
CIBLE_VERIFICATEUR = 1.3
# The maker holds one matrix, the file read back, as the game does: its peak
# against the game's on the labyrinth it makes.
CIBLE_GENERATEUR = 1.25
# The game's peak on every secret passage against its peak on the generator's
# defaults, for as many rooms: what the room table may grow by.
CIBLE_TABLE = 1.25
# Floors that share none of the programs' code: --dot against the checker
# and cat of its graph, --corriger against cp and the checker, the checker on
# the sparse labyrinth against cat of it, the maker against head -c of as
# many bytes.
CIBLE_DOT = 1.5
CIBLE_CORRIGER = 1.3
# The way to the last room (--chemin) against the checker's own report.
CIBLE_CHEMIN = 2.0
CIBLE_CLAIRSEME = 6.0
CIBLE_HEAD = 12.0
# The seed of the generator's labyrinths: any fixed one, so runs compare.
GRAINE_TABLE = 1
# A file of one word of digits, this long, against a dense labyrinth of the
# same size: a long word must cost no more than numbers do, within CIBLE_MOT.
TAILLE_MOT = 8_000_000
CIBLE_MOT = 3.0
# Games played in one run, against one: their peaks of memory, within CIBLE_PARTIES.
PARTIES = 20
CIBLE_PARTIES = 1.05
# Flaps out of each room but room 0 in the labyrinth of those games.
CHATIERES_PAR_SALLE = 4


def nb_salles_max(construction):
    """NB_SALLES_MAX, as the game built in construction has it (bench/chargeur says)."""
    chargeur = os.path.join(construction, "bench", "chargeur")
    if not os.access(chargeur, os.X_OK):
        sys.exit("build first: cmake -S . -B %s && cmake --build %s -j"
                 % (construction, construction))
    return int(subprocess.run([chargeur, "--nb-salles-max"], stdout=subprocess.PIPE,
                              check=True).stdout)


class Lecteur:
    """Hashes the listing out of a stream: after debut, up to the first marque
    (or to the end); can keep it in a file too."""

    def __init__(self, debut, marque, copie=None):
        self.debut = debut
        self.marque = marque
        self.copie = copie
        self.tete = b""          # the bytes before the listing, to check them
        self.queue = b""         # the first bytes after it
        self.hachage = hashlib.sha256()
        self.taille = 0
        self.fini = False

    def lire(self, morceau):
        if len(self.tete) < len(self.debut):
            manque = len(self.debut) - len(self.tete)
            self.tete += morceau[:manque]
            morceau = morceau[manque:]
        if self.fini:
            self.queue = (self.queue + morceau)[:200]
            return
        fin = morceau.find(self.marque) if self.marque is not None else -1
        if fin >= 0:
            self.fini = True
            self.queue = morceau[fin:fin + 200]
            morceau = morceau[:fin]
        self.hachage.update(morceau)
        self.taille += len(morceau)
        if self.copie is not None:
            self.copie.write(morceau)


def lancer(commande, entree, lecteur, memoire, fichier=None):
    """Runs one program; returns (wall s, processor s, peak KiB, status).

    Its standard output goes through a pipe to lecteur, or into fichier (a
    path: /dev/null, or a file it writes as the maker does), lecteur then
    left untouched. The peak comes from /usr/bin/time, written into the file
    memoire: a child of this script inherits its peak (tens of MiB) through
    fork, a child of time only time's (about 2 MiB)."""
    debut = time.perf_counter()
    destination = open(fichier, "wb") if fichier is not None else subprocess.PIPE
    processus = subprocess.Popen([MESUREUR, "-f", "%M", "-o", memoire] + commande,
                                 stdin=subprocess.PIPE, stdout=destination)
    processus.stdin.write(entree)
    processus.stdin.close()
    if fichier is None:
        sortie = processus.stdout.fileno()
        fcntl.fcntl(sortie, fcntl.F_SETPIPE_SZ, TAILLE_TUBE)
        while morceau := os.read(sortie, TAILLE_LECTURE):
            lecteur.lire(morceau)
    _, etat, usage = os.wait4(processus.pid, 0)
    mur = time.perf_counter() - debut
    if fichier is None:
        processus.stdout.close()
    else:
        destination.close()
    with open(memoire) as rapport:
        pic = int(rapport.read().split()[-1])
    return mur, usage.ru_utime + usage.ru_stime, pic, os.waitstatus_to_exitcode(etat)


def programmes(construction, chemin, liste):
    """Each program: its command, standard input, the bytes before its
    listing, the mark after it (None: the listing runs to the end, or the
    program writes none), and whether it writes the listing."""
    reponses = b"C\r\n" + chemin.encode() + b"\r\nF\r\n\r\n"
    return {
        "jeu": ([os.path.join(construction, "chat_souris")], reponses, DEBUT_JEU,
                MARQUE_FIN_LISTE, True),
        "plancher": (["sh", "-c", 'cat "$1" >/dev/null; cat "$2"', "plancher", chemin, liste],
                     b"", b"", None, True),
        "verif": ([os.path.join(construction, "verifier_labyrinthe"), chemin], b"", b"", None,
                  False),
        "chargeur": ([os.path.join(construction, "bench", "chargeur"), chemin], b"", b"", None,
                     False),
    }


def enregistrer_liste(construction, chemin, liste, dossier):
    """The game's listing of the file, kept in liste for the floor to write."""
    commande, entree, tete, marque, _ = programmes(construction, chemin, liste)["jeu"]
    with open(liste, "wb") as copie:
        lecteur = Lecteur(tete, marque, copie)
        _, _, _, statut = lancer(commande, entree, lecteur, os.path.join(dossier, "memoire"))
    if statut != 0 or lecteur.tete != tete or not lecteur.queue.startswith(APRES_LISTE):
        sys.exit("the game did not list the labyrinth (status %d)" % statut)


def mesurer(n, construction, tours, dossier):
    chemin = os.path.join(dossier, "dense_%d.txt" % n)
    liste = os.path.join(dossier, "liste_%d.txt" % n)
    debut = time.perf_counter()
    ecrire_labyrinthe(chemin, n)
    enregistrer_liste(construction, chemin, liste, dossier)
    print("n = %d: labyrinth of %.0f MB and its listing of %.0f MB written in %.1f s"
          % (n, os.path.getsize(chemin) / 1e6, os.path.getsize(liste) / 1e6,
             time.perf_counter() - debut), flush=True)
    mesures = {nom: [] for nom in programmes(construction, chemin, liste)}
    listes = set()
    for _ in range(tours):
        for nom, (commande, entree, tete, marque, liste_ecrite) in programmes(
                construction, chemin, liste).items():
            lecteur = Lecteur(tete, marque)
            mur, processeur, memoire, statut = lancer(commande, entree, lecteur,
                                                      os.path.join(dossier, "memoire"))
            if statut != 0 or lecteur.tete != tete:
                sys.exit("%s failed on n = %d (status %d)" % (nom, n, statut))
            if liste_ecrite:
                listes.add((lecteur.taille, lecteur.hachage.hexdigest()))
            mesures[nom].append((mur, processeur, memoire))
    if len(listes) != 1:
        sys.exit("the listings differ on n = %d: %s" % (n, listes))
    print("  listing: the same bytes from every run of the game and of the floor (SHA-256)")
    rapporter(n, mesures)
    mesurer_planchers(n, construction, tours, dossier, chemin, liste)
    os.remove(chemin)
    os.remove(liste)


def alterner(tours, dossier, essais):
    """Runs each trial of essais in turn, tours times: each is a list of
    (command, standard input, output file or None for a pipe, statuses
    taken) whose processor times add up. Returns the processor times per
    trial, run by run."""
    temps = {nom: [] for nom in essais}
    for _ in range(tours):
        for nom, etapes in essais.items():
            total = 0.0
            for commande, entree, fichier, statuts in etapes:
                _, processeur, _, statut = lancer(commande, entree, Lecteur(b"", None),
                                                  os.path.join(dossier, "memoire"), fichier)
                if statut not in statuts:
                    sys.exit("%s failed (status %d): %s" % (nom, statut, " ".join(commande)))
                total += processeur
            temps[nom].append(total)
    return temps


def comparer(temps, programme, plancher, texte, cible):
    """Prints the median ratio run by run of a trial's processor time against
    a floor's."""
    print("  %s: %.3f s against %.3f s of processor, x%.2f (target %.1f)"
          % (texte, statistics.median(temps[programme]), statistics.median(temps[plancher]),
             statistics.median(p / f for p, f in zip(temps[programme], temps[plancher])), cible))


def mesurer_planchers(n, construction, tours, dossier, chemin, liste):
    """The programs against floors that share none of their code, on the dense
    labyrinth: the game into /dev/null against `cat` of the file and of the
    listing; --dot against the checker plus `cat` of the graph it writes;
    --corriger against `cp` of the file and the checker on the copy; and
    --chemin to the last room against the checker's own report."""
    verificateur = os.path.join(construction, "verifier_labyrinthe")
    jeu, reponses = programmes(construction, chemin, liste)["jeu"][:2]
    graphe = os.path.join(dossier, "graphe.dot")
    copie = os.path.join(dossier, "copie.txt")
    subprocess.run([verificateur, "--dot", chemin], stdout=open(graphe, "wb"), check=True)
    tous = (0, 1)   # the checker says 1 when it has a finding to report
    temps = alterner(tours, dossier, {
        "jeu": [(jeu, reponses, os.devnull, (0,))],
        "cat": [(["cat", chemin, liste], b"", os.devnull, (0,))],
        "dot": [([verificateur, "--dot", chemin], b"", None, tous)],
        "verif_cat": [([verificateur, chemin], b"", None, tous),
                      (["cat", graphe], b"", None, (0,))],
        "corriger": [([verificateur, "--corriger", copie, chemin], b"", None, tous)],
        "cp_verif": [(["cp", chemin, copie], b"", None, (0,)),
                     ([verificateur, copie], b"", None, tous)],
        "chemin": [([verificateur, "--chemin", str(n - 1), chemin], b"", None, tous)],
        "verif": [([verificateur, chemin], b"", None, tous)],
    })
    os.remove(graphe)
    os.remove(copie)
    comparer(temps, "jeu", "cat", "game into /dev/null / cat of the file and the listing",
             CIBLE_PLANCHER)
    comparer(temps, "dot", "verif_cat", "--dot / the checker and cat of the graph", CIBLE_DOT)
    comparer(temps, "corriger", "cp_verif", "--corriger / cp and the checker on the copy",
             CIBLE_CORRIGER)
    comparer(temps, "chemin", "verif", "--chemin %d / the checker's report" % (n - 1),
             CIBLE_CHEMIN)


def rapporter(n, mesures):
    def rapport(programme, reference, rang):
        return statistics.median(p[rang] / r[rang]
                                 for p, r in zip(mesures[programme], mesures[reference]))

    def pic(programme):
        return max(m[2] for m in mesures[programme]) * 1024

    planes = 2 * n * n / 8
    for nom, lignes in mesures.items():
        print("  %-9s median processor %.3f s, wall %.3f s, peak %.1f MiB"
              % (nom, statistics.median(l[1] for l in lignes),
                 statistics.median(l[0] for l in lignes), pic(nom) / 2**20))
    print("  game / floor: processor x%.2f (target %.1f), wall x%.2f"
          % (rapport("jeu", "plancher", 1), CIBLE_PLANCHER, rapport("jeu", "plancher", 0)))
    print("  checker / loader: processor x%.2f (target %.1f), wall x%.2f"
          % (rapport("verif", "chargeur", 1), CIBLE_VERIFICATEUR, rapport("verif", "chargeur", 0)))
    print("  peak: game %.1f MiB, checker %.1f MiB; 2n^2/8 = %.1f MiB, target %.1f MiB"
          % (pic("jeu") / 2**20, pic("verif") / 2**20, planes / 2**20,
             (planes + MARGE_MEMOIRE) / 2**20))


def pic_memoire(commande, entree, memoire):
    """Runs one program, its output thrown away; returns its peak in KiB."""
    subprocess.run([MESUREUR, "-f", "%M", "-o", memoire] + commande, input=entree,
                   stdout=subprocess.DEVNULL, check=True)
    with open(memoire) as rapport:
        return int(rapport.read().split()[-1])


def mesurer_generateur(construction, tours, dossier):
    """The maker making a labyrinth of NB_SALLES_MAX rooms, with its defaults
    and with every secret passage: its peak against the game's setting up a
    game on that file, and its processor time against `head -c` writing as
    many bytes into a file, run after run."""
    n = nb_salles_max(construction)
    for nom, options in (("defaults", []), ("every secret passage",
                                            ["--secrets", str(n * (n - 1))])):
        chemin = os.path.join(dossier, "genere_%d.txt" % n)
        memoire = os.path.join(dossier, "memoire")
        generateur = [os.path.join(construction, "generer_labyrinthe"), "--salles", str(n),
                      "--graine", "1"] + options + [chemin]
        jeu, reponses = programmes(construction, chemin, None)["jeu"][:2]
        subprocess.run(generateur, check=True)
        taille = os.path.getsize(chemin)
        ecrits = os.path.join(dossier, "zeros.txt")
        pics, temps = [], {"maker": [], "head": []}
        for _ in range(tours):
            _, processeur, pic, statut = lancer(generateur, b"", None, memoire, os.devnull)
            if statut != 0:
                sys.exit("generer_labyrinthe failed (status %d)" % statut)
            temps["maker"].append(processeur)
            pics.append((pic, pic_memoire(jeu, reponses, memoire)))
            temps["head"].append(lancer(["head", "-c", str(taille), "/dev/zero"], b"", None,
                                        memoire, ecrits)[1])
        os.remove(chemin)
        os.remove(ecrits)
        print("generer_labyrinthe --salles %d --graine 1, %s (%.1f MB): peak %.1f MiB, the "
              "game's on its file %.1f MiB; maker / game: x%.2f (target %.2f)"
              % (n, nom, taille / 1e6, max(p[0] for p in pics) / 1024,
                 max(p[1] for p in pics) / 1024,
                 statistics.median(p[0] / p[1] for p in pics), CIBLE_GENERATEUR), flush=True)
        comparer(temps, "maker", "head", "maker / head -c of its size", CIBLE_HEAD)


def mesurer_table(n, construction, tours, dossier):
    """The game's peak on n rooms with every secret passage against its peak
    on n rooms of the generator's defaults, both made by generer_labyrinthe."""
    generateur = os.path.join(construction, "generer_labyrinthe")
    options = {"defauts": [], "tous": ["--secrets", str(n * (n - 1))]}
    chemins = {nom: os.path.join(dossier, "table_%s.txt" % nom) for nom in options}
    for nom, chemin in chemins.items():
        subprocess.run([generateur, "--salles", str(n), "--graine", str(GRAINE_TABLE)]
                       + options[nom] + [chemin], check=True)
    print("n = %d: the generator's labyrinths, %.1f MB with its defaults and %.0f MB with "
          "every secret passage" % (n, os.path.getsize(chemins["defauts"]) / 1e6,
                                    os.path.getsize(chemins["tous"]) / 1e6), flush=True)
    pics = {nom: [] for nom in chemins}
    for _ in range(tours):
        for nom, chemin in chemins.items():
            commande, entree, tete, marque, _ = programmes(construction, chemin, "")["jeu"]
            lecteur = Lecteur(tete, marque)
            _, _, pic, statut = lancer(commande, entree, lecteur, os.path.join(dossier, "memoire"))
            if statut != 0 or lecteur.tete != tete or not lecteur.queue.startswith(APRES_LISTE):
                sys.exit("the game did not set up the labyrinth %s (status %d)" % (nom, statut))
            pics[nom].append(pic)
    for chemin in chemins.values():
        os.remove(chemin)
    rapport = statistics.median(t / d for t, d in zip(pics["tous"], pics["defauts"]))
    print("  game's peak: %.1f MiB with the defaults, %.1f MiB with every secret passage: "
          "x%.3f (target %.2f)" % (statistics.median(pics["defauts"]) / 1024,
                                   statistics.median(pics["tous"]) / 1024, rapport, CIBLE_TABLE))


def taille_dense(n):
    """The bytes of ecrire_labyrinthe's file of n rooms, without writing it."""
    noms = sum(len(str(j)) for j in range(n))
    chatieres = n * (noms + n - 2 + 2) - noms
    secrets = sum(len(" ".join(str((k + d) % n) for d in range(1, SECRETS_PAR_SALLE + 1))) + 2
                  for k in range(n))
    return len(b"%d\r\n" % n) + chatieres + secrets


def dense_de_taille(taille, maximum):
    """The room count whose dense labyrinth is nearest taille bytes."""
    bas, haut = SECRETS_PAR_SALLE + 1, maximum
    while bas < haut:
        milieu = (bas + haut) // 2
        if taille_dense(milieu) < taille:
            bas = milieu + 1
        else:
            haut = milieu
    return bas


def comparer_fichiers(construction, tours, dossier, fichiers, noms):
    """Runs each program of noms on each of the two files, alternating; returns,
    per program, the median ratio run by run of the processor time on the
    first file against the second, and the median times."""
    mesures = {nom: ([], []) for nom in noms}
    for _ in range(tours):
        for nom in noms:
            for rang, chemin in enumerate(fichiers):
                commande, entree, tete, marque, _ = programmes(construction, chemin, "")[nom]
                lecteur = Lecteur(tete, marque)
                _, processeur, _, statut = lancer(commande, entree, lecteur,
                                                  os.path.join(dossier, "memoire"))
                # The checker says 1 when it has a finding to report.
                if statut not in (0, 1) or lecteur.tete != tete:
                    sys.exit("%s failed on %s (status %d)" % (nom, chemin, statut))
                mesures[nom][rang].append(processeur)
    return {nom: (statistics.median(a / b for a, b in zip(*mesures[nom])),
                  statistics.median(mesures[nom][0]), statistics.median(mesures[nom][1]))
            for nom in noms}


def mesurer_mot_de_zeros(construction, tours, dossier):
    """One room, then a word of TAILLE_MOT zeros, against a dense labyrinth of
    about the same size: the reader cuts the word every 32 characters."""
    mot = os.path.join(dossier, "mot_de_zeros.txt")
    with open(mot, "wb") as fichier:
        fichier.write(b"1\r\n" + b"0" * TAILLE_MOT + b"\r\n")
    n = dense_de_taille(TAILLE_MOT, nb_salles_max(construction))
    dense = os.path.join(dossier, "dense_%d.txt" % n)
    ecrire_labyrinthe(dense, n)
    print("a word of %.1f MB of zeros against the dense labyrinth of %d rooms (%.1f MB)"
          % (os.path.getsize(mot) / 1e6, n, os.path.getsize(dense) / 1e6), flush=True)
    rapports = comparer_fichiers(construction, tours, dossier, (mot, dense),
                                 ("jeu", "verif", "chargeur"))
    for nom, (rapport, sur_mot, sur_dense) in rapports.items():
        print("  %-9s processor %.3f s against %.3f s: x%.2f (target %.1f)"
              % (nom, sur_mot, sur_dense, rapport, CIBLE_MOT))
    os.remove(mot)
    os.remove(dense)


def mesurer_clairseme(construction, tours, dossier):
    """The checker against the loader on a labyrinth of NB_SALLES_MAX rooms that
    generer_labyrinthe makes with its other options left to their defaults:
    a few passages a room, in rows of 157 words."""
    n = nb_salles_max(construction)
    chemin = os.path.join(dossier, "clairseme_%d.txt" % n)
    subprocess.run([os.path.join(construction, "generer_labyrinthe"), "--salles", str(n),
                    "--graine", "1", chemin], check=True)
    print("the sparse labyrinth of %d rooms (%.2f MB) of generer_labyrinthe --graine 1"
          % (n, os.path.getsize(chemin) / 1e6), flush=True)
    mesures = {nom: [] for nom in ("verif", "chargeur", "cat")}
    for _ in range(tours):
        for nom in mesures:
            commande, entree, tete, marque, _ = (programmes(construction, chemin, "")[nom]
                                                 if nom != "cat" else
                                                 (["cat", chemin], b"", b"", None, False))
            _, processeur, _, statut = lancer(commande, entree, Lecteur(tete, marque),
                                              os.path.join(dossier, "memoire"))
            if statut != 0:
                sys.exit("%s failed on %s (status %d)" % (nom, chemin, statut))
            mesures[nom].append(processeur)
    print("  checker %.3f s, loader %.3f s of processor: x%.2f (target %.1f)"
          % (statistics.median(mesures["verif"]), statistics.median(mesures["chargeur"]),
             statistics.median(v / c for v, c in zip(mesures["verif"], mesures["chargeur"])),
             CIBLE_VERIFICATEUR))
    comparer(mesures, "verif", "cat", "checker / cat of the file", CIBLE_CLAIRSEME)
    os.remove(chemin)


def ecrire_quatre_chatieres(chemin, n):
    """n rooms, room 0 with no way out (the mouse hides there), every other
    with CHATIERES_PAR_SALLE flaps to rooms drawn from a fixed seed."""
    hasard = random.Random(GRAINE_TABLE)
    with open(chemin, "wb") as fichier:
        fichier.write(b"%d\r\n\r\n" % n)
        for _ in range(1, n):
            salles = sorted(hasard.sample(range(n), CHATIERES_PAR_SALLE))
            fichier.write(" ".join(map(str, salles)).encode() + b"\r\n")
        fichier.write(b"\r\n" * n)


def mesurer_parties(construction, tours, dossier):
    """PARTIES games of one labyrinth in one run against one game: the medians
    of the peaks and of their ratios run by run, alternating."""
    n = nb_salles_max(construction)
    chemin = os.path.join(dossier, "quatre_chatieres_%d.txt" % n)
    ecrire_quatre_chatieres(chemin, n)
    jeu = os.path.join(construction, "chat_souris")
    print("%d games of a labyrinth of %d rooms of %d flaps each against one game"
          % (PARTIES, n, CHATIERES_PAR_SALLE), flush=True)
    pics = {1: [], PARTIES: []}
    for _ in range(tours):
        for parties in pics:
            statut, virtuel, resident = mesurer_les_parties(jeu, chemin, parties)
            if statut != 0 or virtuel is None:
                sys.exit("the game failed %d games (status %d)" % (parties, statut))
            pics[parties].append((virtuel, resident))
    for rang, nom in enumerate(("address space", "resident memory")):
        un = [pic[rang] for pic in pics[1]]
        tous = [pic[rang] for pic in pics[PARTIES]]
        print("  %-16s %d kB, %d games %d kB: x%.3f (target %.2f)"
              % (nom, statistics.median(un), PARTIES, statistics.median(tous),
                 statistics.median(b / a for a, b in zip(un, tous)), CIBLE_PARTIES))
    os.remove(chemin)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--construction", default="build",
                           help="the CMake build folder (default: build)")
    arguments.add_argument("--tours", type=int, default=5,
                           help="runs of each program per size, alternating (at least %d)"
                           % TOURS_MIN)
    arguments.add_argument("--salles", type=int, nargs="*",
                           help="sizes to measure (default: %s and NB_SALLES_MAX, which "
                                "needs 2 GB in the temporary folder and takes a minute)"
                                % TAILLES)
    arguments.add_argument("--sans-table", action="store_true",
                           help="skip the room table's peak on every secret passage of "
                                "NB_SALLES_MAX rooms (it needs 0.5 GB in the temporary folder)")
    arguments.add_argument("--parties", action="store_true",
                           help="only the memory of %d games against one" % PARTIES)
    arguments.add_argument("--ecrire", metavar="FICHIER",
                           help="only write the dense labyrinth of the one size given")
    arguments.add_argument("--coeurs", metavar="LISTE",
                           help="pin the script and every program it runs to these cores "
                                "(for example 2,3): a shared machine then disturbs them less")
    options = arguments.parse_args()
    if options.coeurs:
        os.sched_setaffinity(0, {int(c) for c in options.coeurs.split(",")})
    if options.ecrire:
        if options.salles is None or len(options.salles) != 1:
            sys.exit("--ecrire writes one labyrinth: give one size with --salles")
        return ecrire_labyrinthe(options.ecrire, options.salles[0])
    maximum = nb_salles_max(options.construction)
    if options.salles is None:
        options.salles = TAILLES + [maximum]
    if options.tours < TOURS_MIN:
        sys.exit("at least %d runs of each program" % TOURS_MIN)
    if not os.access(MESUREUR, os.X_OK):
        sys.exit("%s is missing (Debian package time)" % MESUREUR)
    if any(n <= SECRETS_PAR_SALLE or n > maximum for n in options.salles):
        sys.exit("sizes run from %d to %d" % (SECRETS_PAR_SALLE + 1, maximum))
    for programme in ("chat_souris", "verifier_labyrinthe", "generer_labyrinthe",
                      os.path.join("bench", "chargeur")):
        if not os.access(os.path.join(options.construction, programme), os.X_OK):
            sys.exit("build first: cmake -S . -B %s && cmake --build %s -j"
                     % (options.construction, options.construction))
    print("%d processors, %.0f GiB of memory, %d runs of each program per size"
          % (os.cpu_count(), os.sysconf("SC_PAGE_SIZE") * os.sysconf("SC_PHYS_PAGES") / 2**30,
             options.tours))
    dossier = tempfile.mkdtemp(prefix="chat_souris_bench_")
    try:
        if options.parties:
            return mesurer_parties(options.construction, options.tours, dossier)
        for n in options.salles:
            mesurer(n, options.construction, options.tours, dossier)
        mesurer_mot_de_zeros(options.construction, options.tours, dossier)
        mesurer_clairseme(options.construction, options.tours, dossier)
        mesurer_generateur(options.construction, options.tours, dossier)
        if not options.sans_table:
            mesurer_table(maximum, options.construction, options.tours, dossier)
        mesurer_parties(options.construction, options.tours, dossier)
    finally:
        shutil.rmtree(dossier)


if __name__ == "__main__":
    main()
