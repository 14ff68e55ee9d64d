#!/usr/bin/env python3
"""The memory the game holds over several games of one labyrinth in one run,
for the benchmark and the fault test that a run of many games holds one
game's memory:

    python3 outils/memoire_des_parties.py JEU LABYRINTHE PARTIES [COMMANDE...]

plays PARTIES games of LABYRINTHE (each won at once: the mouse must be in
room 0, as in a labyrinth where no passage leaves it) with `JEU --graine 1`,
under COMMANDE if given (prlimit...), its output into /dev/null, and prints
its peak address space and its peak resident memory in kB (VmPeak, VmHWM),
read while it waits at the menu after the last game; then it ends its input,
and the game's status, which must be 0, is the script's. Linux only: it
reads /proc."""

import fcntl
import os
import subprocess
import sys
import termios
import time

# How often the game's state is looked at while it plays (seconds).
PAS_D_ATTENTE = 0.005
# The number of the read system call in /proc/PID/syscall, by machine.
LECTURE = {"x86_64": 0, "aarch64": 63, "riscv64": 63, "s390x": 3, "ppc64le": 3}


def reponses(labyrinthe, parties):
    """The answers of PARTIES games won at once: start, the file, level F,
    the Enter after the listing, then do nothing (the mouse is caught)."""
    partie = b"c\r\n" + labyrinthe.encode() + b"\r\nF\r\n\r\n6\r\n"
    return partie * parties


def attend_au_menu(pid, entree, lecture):
    """True once the game waits on its standard input with none left: every
    answer given was taken, so the last game is over."""
    try:
        with open("/proc/%d/syscall" % pid) as fichier:
            champs = fichier.read().split()
    except OSError:
        return False
    if len(champs) < 2 or champs[0] != str(lecture) or int(champs[1], 16) != 0:
        return False
    restant = bytearray(4)
    fcntl.ioctl(entree, termios.FIONREAD, restant)
    return int.from_bytes(restant, sys.byteorder) == 0


def pics(pid):
    """VmPeak and VmHWM of the process, in kB."""
    valeurs = {}
    with open("/proc/%d/status" % pid) as fichier:
        for ligne in fichier:
            nom, _, valeur = ligne.partition(":")
            if nom in ("VmPeak", "VmHWM"):
                valeurs[nom] = int(valeur.split()[0])
    return valeurs["VmPeak"], valeurs["VmHWM"]


def mesurer(jeu, labyrinthe, parties, avant=()):
    """Plays the games; returns (status, VmPeak, VmHWM), the peaks None when
    the game ended before it waited at the menu."""
    lecture = LECTURE.get(os.uname().machine, 0)
    lu, ecrit = os.pipe()
    texte = reponses(labyrinthe, parties)
    # The answers are all there before the game reads: its first read takes
    # them, and the next one waits only at the menu after the last game.
    if len(texte) > 60000:
        sys.exit("too many games for one pipe's buffer")
    os.write(ecrit, texte)
    with open(os.devnull, "wb") as nul:
        jeu_lance = subprocess.Popen(list(avant) + [jeu, "--graine", "1"], stdin=lu, stdout=nul)
    valeurs = (None, None)
    while jeu_lance.poll() is None:
        if attend_au_menu(jeu_lance.pid, lu, lecture):
            valeurs = pics(jeu_lance.pid)
            break
        time.sleep(PAS_D_ATTENTE)
    os.close(ecrit)
    os.close(lu)
    return (jeu_lance.wait(),) + valeurs


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    statut, pic_virtuel, pic_resident = mesurer(sys.argv[1], sys.argv[2], int(sys.argv[3]),
                                                sys.argv[4:])
    if pic_virtuel is not None:
        print(pic_virtuel, pic_resident)
    sys.exit(statut)


if __name__ == "__main__":
    main()
