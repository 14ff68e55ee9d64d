"""The dense labyrinth of the benchmarks and of the terminal test: every room
with a flap to every other room and SECRETS_PAR_SALLE secret passages."""

# Secret passages leaving each room of a dense labyrinth.
SECRETS_PAR_SALLE = 10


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
