#!/usr/bin/env python3
"""The game on a real terminal: a Linux pseudo-terminal, as a player meets it.

    terminal.py GAME SYSTEM BUILD partie CASE LOCALE [tube]
    terminal.py GAME SYSTEM BUILD ecritures LOCALE

SYSTEM is the system the game was built for (CMake's name) and BUILD the kind
of build (simple, sanitizer, emulateur), as tests/CMakeLists.txt names it.

partie plays the recorded case tests/transcripts/CASE/ (its reponses, arguments
and labyrinths) with the locale LOCALE (LC_ALL), its standard input and output on
a pseudo-terminal, and compares every byte it shows with the case's attendu:
unchanged in the C locale, with each byte from 0x80 to 0xFF as the UTF-8 of
its Latin-1 character in a UTF-8 locale. With tube, the output goes into a
pipe instead, where the bytes are attendu's whatever the locale.

ecritures lists a dense labyrinth on the terminal under strace and counts the
game's writes: the listing goes out as the output buffer fills, about one
write per 64 KiB, not one per cell.

The terminal passes bytes through: no echo, no output translation, no input
translation, no signal characters; its lines are canonical, so that Ctrl-D
(VEOF) ends the input. Nothing may reach the error output. A case that cannot
run here prints why and exits 77.
"""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time

# The benchmarks' dense labyrinth: every room with a flap to every other.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "outils"))
from labyrinthe_dense import ecrire_labyrinthe  # noqa: E402

# No case takes more than a second or two; past this the game is stuck.
DELAI = 20
# The byte that ends a terminal's input at the start of a line (Ctrl-D).
FIN_DE_SAISIE = b"\x04"
# The output buffer of the game, and what the last cell formatted into it may
# leave unused before it is written out.
TAMPON_SORTIE = 1 << 16
MARGE_TAMPON = 1024
# The writes outside the listing: every prompt and line end before it.
ECRITURES_HORS_LISTE = 10
# The rooms of the labyrinth listed by ecritures: 90 000 cells, 1.4 MB.
SALLES_DENSES = 300


def passer(raison):
    print("skipped: " + raison)
    sys.exit(77)


def terminal_transparent():
    """A pseudo-terminal that passes the game's bytes through; (master, slave)."""
    try:
        maitre, esclave = os.openpty()
    except OSError as erreur:
        passer("no pseudo-terminal can be opened here (%s)" % erreur)
    iflag, oflag, cflag, lflag, ispeed, ospeed, cc = termios.tcgetattr(esclave)
    iflag &= ~(termios.ICRNL | termios.INLCR | termios.IGNCR | termios.IXON | termios.IXOFF
               | termios.ISTRIP | termios.INPCK | termios.PARMRK)
    oflag &= ~termios.OPOST
    lflag &= ~(termios.ECHO | termios.ECHONL | termios.ISIG | termios.IEXTEN)
    lflag |= termios.ICANON
    cflag = (cflag & ~(termios.CSIZE | termios.PARENB)) | termios.CS8
    cc[termios.VEOF] = FIN_DE_SAISIE
    termios.tcsetattr(esclave, termios.TCSANOW, [iflag, oflag, cflag, lflag, ispeed, ospeed, cc])
    return maitre, esclave


def environnement(locale):
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    env.pop("LC_CTYPE", None)
    return env


def lire_jusqu_a_la_fin(maitre, processus):
    """Every byte the game shows, up to its exit and the terminal's last byte."""
    morceaux = []
    limite = time.monotonic() + DELAI
    while True:
        reste = limite - time.monotonic()
        if reste <= 0 or not select.select([maitre], [], [], reste)[0]:
            processus.kill()
            sys.exit("the game was still running after %d s" % DELAI)
        try:
            morceau = os.read(maitre, 1 << 16)
        except OSError:   # EIO: every descriptor of the slave is closed, all is read
            break
        if not morceau:
            break
        morceaux.append(morceau)
    return b"".join(morceaux), processus.wait(DELAI)


def jouer_sur_terminal(commande, reponses, env, dossier, erreurs):
    """Runs the game on a fresh terminal and types the answers, then Ctrl-D."""
    maitre, esclave = terminal_transparent()
    processus = subprocess.Popen(commande, stdin=esclave, stdout=esclave, stderr=erreurs,
                                 cwd=dossier, env=env, start_new_session=True)
    os.close(esclave)
    # A canonical line is typed whole; a last answer without its line feed
    # needs one Ctrl-D to be sent and another to end the input.
    fin = FIN_DE_SAISIE if reponses.endswith(b"\n") or not reponses else FIN_DE_SAISIE * 2
    os.write(maitre, reponses + fin)
    try:
        return lire_jusqu_a_la_fin(maitre, processus)
    finally:
        os.close(maitre)


def jouer_dans_un_tube(commande, reponses, env, dossier, erreurs):
    resultat = subprocess.run(commande, input=reponses, stdout=subprocess.PIPE, stderr=erreurs,
                              cwd=dossier, env=env, timeout=DELAI)
    return resultat.stdout, resultat.returncode


def en_utf8(latin1):
    return latin1.decode("latin-1").encode("utf-8")


def lanceur():
    return os.environ.get("CHAT_SOURIS_LANCEUR", "").split()


def juger(obtenu, statut, attendu, statut_attendu, erreurs):
    """0 when the bytes, the status and the empty error output all hold."""
    echec = 0
    if obtenu != attendu:
        debut = next((i for i, (a, b) in enumerate(zip(obtenu, attendu)) if a != b),
                     min(len(obtenu), len(attendu)))
        print("bytes differ from offset %d (written %d, expected %d)"
              % (debut, len(obtenu), len(attendu)))
        print("--- expected:", attendu[max(0, debut - 40):debut + 80])
        print("--- written: ", obtenu[max(0, debut - 40):debut + 80])
        echec = 1
    if statut != statut_attendu:
        print("exit status %d, expected %d" % (statut, statut_attendu))
        echec = 1
    erreurs.seek(0)
    if texte := erreurs.read():
        print("--- written to standard error:", texte[:2000])
        echec = 1
    return echec


def lire(dossier, nom, defaut=None):
    chemin = os.path.join(dossier, nom)
    if not os.path.exists(chemin):
        return defaut
    with open(chemin, "rb") as fichier:
        return fichier.read()


def mots(arguments):
    """The words of a case's arguments, one a line as printf's %b reads them
    (avec_arguments, prologue.sh): the shell's own reading of each line."""
    return [
        subprocess.run(["sh", "-c", 'printf "%bx" "$1"', "sh", ligne], stdout=subprocess.PIPE,
                       check=True).stdout[:-1]
        for ligne in arguments.decode().split("\n")[:-1]
    ]


def partie(jeu, cas, locale, tube=False):
    dossier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "transcripts", cas)
    if lire(dossier, "horloge") is not None:
        sys.exit("%s runs on a clock of its own, which a terminal case does not take" % cas)
    reponses = lire(dossier, "reponses", b"")
    arguments = mots(lire(dossier, "arguments", b""))
    env = environnement(locale)
    # The report names the program file that runs.
    attendu = lire(dossier, "attendu").replace(
        b" dans le module chat_souris ", b" dans le module %s " % os.path.basename(jeu).encode())
    if not tube and "UTF-8" in locale.upper().replace("UTF8", "UTF-8"):
        attendu = en_utf8(attendu)
    jouer = jouer_dans_un_tube if tube else jouer_sur_terminal
    with tempfile.TemporaryFile() as erreurs:
        obtenu, statut = jouer(lanceur() + [jeu] + arguments, reponses, env, dossier, erreurs)
        return juger(obtenu, statut, attendu, int(lire(dossier, "statut")), erreurs)


def ecritures(jeu, construction, locale):
    strace = shutil.which("strace")
    if strace is None:
        passer("strace is not installed (Debian package strace): the writes cannot be counted")
    env = environnement(locale)
    if construction == "sanitizer":
        # LeakSanitizer cannot run under ptrace; every other test checks for leaks.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    with tempfile.TemporaryDirectory() as dossier:
        ecrire_labyrinthe(os.path.join(dossier, "dense.txt"), SALLES_DENSES)
        bilan = os.path.join(dossier, "bilan")
        commande = [strace, "-f", "-c", "-e", "trace=write", "-o", bilan] + lanceur() + [jeu]
        with tempfile.TemporaryFile() as erreurs:
            # Its set-up ends at the level question, where the input ends.
            obtenu, statut = jouer_sur_terminal(commande, b"C\r\ndense.txt\r\n", env,
                                                dossier, erreurs)
            erreurs.seek(0)
            if statut != 0 and re.search(rb"^strace: .*ptrace", erreurs.read(), re.MULTILINE):
                passer("strace may not trace processes here (ptrace is refused)")
        with open(bilan) as texte:
            appels = re.search(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?write$", texte.read(),
                               re.MULTILINE)
    if statut != 0 or appels is None:
        sys.exit("the game ended with status %d; strace counted no write" % statut)
    nombre = int(appels.group(1))
    plafond = len(obtenu) // (TAMPON_SORTIE - MARGE_TAMPON) + 1 + ECRITURES_HORS_LISTE
    print("%d writes for %d bytes and %d cells on the terminal (%s); at most %d allowed"
          % (nombre, len(obtenu), SALLES_DENSES ** 2, locale, plafond))
    return 0 if nombre <= plafond else 1


def main():
    jeu, systeme, construction, mode, *reste = sys.argv[1:]
    if systeme != "Linux" or not sys.platform.startswith("linux"):
        passer("it needs a Linux pseudo-terminal; the game was built for %s" % systeme)
    if mode == "partie":
        return partie(jeu, reste[0], reste[1], reste[2:] == ["tube"])
    return ecritures(jeu, construction, reste[0])


if __name__ == "__main__":
    sys.exit(main())
