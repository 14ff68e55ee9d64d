#!/usr/bin/env python3
"""The Windows programs on a real console: wine, given a pseudo-terminal for
their outputs, runs them in a console of its own, which shows on the
terminal.

    console_windows.py DOSSIER ATTENDU SAISIE PROGRAM.exe [ARGUMENT...]

Runs the program in DOSSIER, its outputs once on a pseudo-terminal 300
columns wide and once into pipes, and checks that the terminal shows, in
UTF-8, the very text the pipes hold (UTF-8 as they are, or else Latin-1 as
the game writes it), with the same status, and that the text holds ATTENDU.
Wine's escape sequences and the carriage return it puts before each line
end are left out of the comparison. DOSSIER @accents@ is a new folder
holding résumé.txt and été.txt, copies of the first labyrinth, and
été_à_noël.txt, whose rooms are all cut off. The programs
are started under the command CHAT_SOURIS_LANCEUR names.

SAISIE - types nothing. Any other SAISIE's lines are typed on the terminal,
and given to the pipe in Latin-1 (? for a character it lacks); the console
echoes what is typed, so only the statuses are compared, and ATTENDU, parts
split at each |, must all show. In ATTENDU and SAISIE, \\n is a line end.
A program waiting for an Enter to close its window is given one once it
says so, after it dropped what was typed ahead.

No test waits for a person: the tools are built with a console shared with
a shell, and the game, alone in its console under wine, waits only after a
failure, where it is answered. A case that cannot run here prints why and
exits 77.
"""
import fcntl
import os
import re
import select
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time
import tty

# No run takes more than a few seconds; past this the program is stuck.
DELAI = 20
# How long the terminal is read with nothing on it before looking whether
# the program has ended.
ATTENTE_FIN = 0.5
COLONNES = 300
LABYRINTHES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "labyrinthes")
# A labyrinth of rooms with no way out, whose report names it on every one
# of 43 KB of lines: the console is written in blocks, and this name puts
# characters across some of their ends.
ISOLEES = "été_à_noël.txt"
SALLES_ISOLEES = 300
# What a program alone in its console says before it waits.
FERMER = "Appuyez sur Entrée pour fermer cette fenêtre."
# The console's cursor and title, and its clearing of a line.
AVANCE = re.compile(rb"\x1b\[([0-9]*)C")
SEQUENCE = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07")


def passer(raison):
    print("skipped: " + raison)
    sys.exit(77)


def sur_terminal(commande, dossier, env, saisie):
    """What the program shows on a fresh pseudo-terminal, and its status."""
    try:
        maitre, esclave = os.openpty()
    except OSError as erreur:
        passer("no pseudo-terminal can be opened here (%s)" % erreur)
    tty.setraw(esclave)
    fcntl.ioctl(esclave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, COLONNES, 0, 0))
    processus = subprocess.Popen(commande, stdin=esclave, stdout=esclave, stderr=esclave,
                                 cwd=dossier, env=env, start_new_session=True)
    os.close(esclave)
    morceaux = []
    # Typed once the console shows the program's first bytes: it has taken
    # the terminal over by then, and reads every key as it comes.
    a_taper = saisie.replace("\n", "\r").encode("utf-8")
    repondu = False
    limite = time.monotonic() + DELAI
    try:
        while True:
            reste = limite - time.monotonic()
            if reste <= 0:
                processus.kill()
                sys.exit("%s was still running after %d s, having shown\n%s"
                         % (commande[-1], DELAI, b"".join(morceaux).decode("utf-8", "replace")))
            if not select.select([maitre], [], [], min(reste, ATTENTE_FIN))[0]:
                # Everything the program wrote was on the terminal before it
                # ended; a process wine started meanwhile (its server, a
                # service) may keep the terminal open long after.
                if processus.poll() is not None:
                    break
                continue
            try:
                morceau = os.read(maitre, 1 << 16)
            except OSError:   # EIO: every descriptor of the terminal is closed
                break
            if not morceau:
                break
            morceaux.append(morceau)
            if a_taper:
                os.write(maitre, a_taper)
                a_taper = b""
            if not repondu and FERMER in vu_sur_terminal(b"".join(morceaux)):
                os.write(maitre, b"\r")
                repondu = True
    finally:
        os.close(maitre)
    return b"".join(morceaux), processus.wait(DELAI)


def vu_sur_terminal(octets):
    """The text the terminal shows: the console moves the cursor over a
    blank it already shows rather than write it again."""
    octets = AVANCE.sub(lambda avance: b" " * int(avance.group(1) or b"1"), octets)
    return SEQUENCE.sub(b"", octets).replace(b"\r", b"").decode("utf-8", "backslashreplace")


def texte(octets):
    try:
        return octets.decode("utf-8")
    except UnicodeDecodeError:
        return octets.decode("latin-1")


def main():
    dossier, attendu, saisie, *programme = sys.argv[1:]
    attendu, saisie = (argument.replace("\\n", "\n") for argument in (attendu, saisie))
    if saisie == "-":
        saisie = ""
    if not sys.platform.startswith("linux") or not os.environ.get("CHAT_SOURIS_LANCEUR"):
        passer("it needs wine on Linux, which shows a Windows console on a terminal")
    lanceur = shlex.split(os.environ["CHAT_SOURIS_LANCEUR"])
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", TERM="xterm")
    commande = lanceur + programme
    with tempfile.TemporaryDirectory() as provisoire:
        if dossier == "@accents@":
            dossier = provisoire
            for nom in ("résumé.txt", "été.txt"):
                shutil.copy(os.path.join(LABYRINTHES, "laby1.txt"), os.path.join(dossier, nom))
            with open(os.path.join(dossier, ISOLEES), "wb") as fichier:
                fichier.write(b"%d\r\n" % SALLES_ISOLEES + b"\r\n" * SALLES_ISOLEES)
        # The wine server is started here, away from the terminal, which it
        # would otherwise hold open after the program ends.
        subprocess.run(lanceur + ["cmd", "/c", "exit"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                       timeout=DELAI, check=False)
        en_latin1 = saisie.replace("\n", "\r\n").encode("latin-1", "replace")
        tube = subprocess.run(commande, input=en_latin1, capture_output=True, cwd=dossier,
                              env=env, timeout=DELAI, check=False)
        montre, statut = sur_terminal(commande, dossier, env, saisie)
    vu = vu_sur_terminal(montre)
    ecrit = texte(tube.stdout + tube.stderr).replace("\r", "")
    fautes = []
    if not saisie and vu != ecrit:
        fautes.append("the terminal shows\n%s\nwhere the pipes hold\n%s" % (vu, ecrit))
    if statut != tube.returncode:
        fautes.append("status %d on the terminal, %d into pipes" % (statut, tube.returncode))
    for partie in attendu.split("|"):
        if partie not in vu:
            fautes.append("the terminal does not show %r in\n%s" % (partie, vu))
    if fautes:
        sys.exit("\n".join(fautes))


main()
