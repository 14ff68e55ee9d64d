#!/bin/sh
# The faults of the labyrinth checker's report, end to end: the checker on
# bad inputs, broken outputs and hostile conditions (a word of zeros, a
# memory or size limit, a pipe, a sparse file, a full error output, a small
# stack), each checked for every byte written on both outputs and the exit
# status.
#   verificateur.sh GAME CASE    (see commun.sh)
. "$(dirname "$0")/outils_commun.sh"

# The cases that need what only Linux has, each with its reason; they are
# skipped on other systems.
linux_seulement() {
  case $1 in
    *taille_limitee) echo "wine itself is killed by a file-size limit (SIGXFSZ)" ;;
    verificateur_*_pleine*|verificateur_tube_ferme)
      echo "/dev/full and the error number of a closed pipe (32) are Linux's" ;;
  esac
}

# N rooms, every one with a flap to every other.
dense() {
  printf '%d\r\n' "$1"
  vers_toutes_les_autres "$1"
}

cas_verificateur_mot_de_zeros() {
  mot_de_zeros
  verificateur_sous_limite -t 5 zeros.txt
  printf 'zeros.txt:2: mot de plus de 32 caract\303\250res : le jeu le coupe, et sa suite compte comme un autre nombre\nzeros.txt: 1 salle, 1 chati\303\250re, 0 passage secret, 1 constat\nzeros.txt: 0 salle quitt\303\251e seulement par un passage secret, 0 salle atteinte seulement gr\303\242ce aux passages secrets\n' >attendu
  comparer_et_finir 1
}

cas_verificateur_memoire() {
  limite_de_memoire_possible
  printf '10000\r\n' >grand.txt
  verificateur_sous_limite -v 12000 grand.txt
  : >attendu
  printf 'verifier_labyrinthe: grand.txt: m\303\251moire insuffisante\n' >attendu_erreurs
  comparer_et_finir_avec_erreurs 2
}

# A file-size limit on the checker's output: the write fails at the limit,
# status 2, never SIGXFSZ.
cas_verificateur_taille_limitee() {
  exiger prlimit util-linux
  printf '300\r\n' >grand.txt
  $lanceur "$verificateur" grand.txt 2>/dev/null | head -c 1000 >attendu
  prlimit --fsize=1000 $lanceur "$verificateur" grand.txt >obtenu 2>erreurs
  statut=$?
  printf 'verifier_labyrinthe: sortie standard: disque plein\n' >attendu_erreurs
  comparer_et_finir_avec_erreurs 2
}

# The maker's labyrinth of 10000 rooms through a pipe, under a limit of 40 MB:
# standard input is read in blocks, and the report names it "-".
cas_verificateur_entree_standard() {
  limite_de_memoire_possible
  $lanceur "$generateur" --salles 10000 --graine 1 grand.txt || exit 1
  $lanceur "$verificateur" grand.txt | sed 's/^grand\.txt:/-:/' >attendu
  $lanceur "$generateur" --salles 10000 --graine 1 |
    (ulimit -v 40000 && $lanceur "$verificateur" - >obtenu 2>erreurs)
  statut=$?
  comparer_et_finir 0
}

# The checker's --dot on the file $1 with a full error output: the graph
# expected in attendu is written, nothing can be said, and the status is 2.
dot_sur_erreurs_pleines() {
  $lanceur "$verificateur" --dot "$1" >obtenu 2>/dev/full
  statut=$?
  : >erreurs
  comparer_et_finir 2
}

# The findings of --dot on a full error output: the whole graph is written
# all the same, then the status says the report was lost. 3000 rooms that
# lead nowhere make 6000 findings (300 kB), more than one block.
cas_verificateur_erreurs_pleines() {
  printf '3000\r\n' >grand.txt
  $lanceur "$verificateur" --dot grand.txt >attendu 2>/dev/null
  dot_sur_erreurs_pleines grand.txt
}

# The same with the findings of a small file, written only at the end.
cas_verificateur_erreurs_pleines_petit() {
  printf '2\r\n\r\n' >petit.txt
  printf 'digraph labyrinthe {\n  label="chati\303\250res : traits pleins ; passages secrets : tirets ; d\303\251part : salle 0";\n  node [shape=circle];\n  0 [shape=doublecircle];\n  1 [shape=octagon, style=filled, fillcolor=gray];\n}\n' >attendu
  dot_sur_erreurs_pleines petit.txt
}

# The checker reads regular files only, in blocks, with a small stack, and
# meets a pipe closed early with a status, not a signal.
cas_verificateur_tube() {
  mkfifo tube
  $lanceur "$verificateur" tube >obtenu 2>erreurs
  statut=$?
  : >attendu
  printf "verifier_labyrinthe: tube: ce n'est pas un fichier ordinaire (un dossier, un tube, un p\303\251riph\303\251rique)\n" >attendu_erreurs
  comparer_et_finir_avec_erreurs 2
}

# A sparse file of 1 GB (nothing but NUL bytes, blanks to the reader) under a
# limit of 100 MB: read in blocks. 8 GB would take half a minute.
cas_verificateur_creux() {
  limite_de_memoire_possible
  exiger truncate coreutils
  truncate -s 1G creux.bin
  verificateur_sous_limite -v 100000 creux.bin
  printf 'creux.bin:1: nombre de salles 0 hors limites (1 \303\240 10000) : le jeu refuse ce fichier\ncreux.bin: labyrinthe illisible, 1 constat\n' >attendu
  comparer_et_finir 1
}

# The graph of 300 rooms, 90 000 arrows (1.5 MB), into a pipe whose reader
# takes 10 bytes and goes.
cas_verificateur_tube_ferme() {
  dense 300 >dense.txt
  { $lanceur "$verificateur" --dot dense.txt 2>erreurs; echo $? >statut_verificateur; } |
    head -c 10 >obtenu
  statut=$(cat statut_verificateur)
  printf 'digraph la' >attendu
  printf 'verifier_labyrinthe: sortie standard: la sortie est ferm\303\251e\n' >attendu_erreurs
  comparer_et_finir_avec_erreurs 2
}

cas_verificateur_pile() {
  [ "$construction" = sanitizer ] && { echo "skipped: AddressSanitizer needs a larger stack"; exit 77; }
  une_salle
  verificateur_sous_limite -s 64 une_salle.txt
  printf 'une_salle.txt: 1 salle, 1 chati\303\250re, 1 passage secret, aucun constat\nune_salle.txt: 0 salle quitt\303\251e seulement par un passage secret, 0 salle atteinte seulement gr\303\242ce aux passages secrets\n' >attendu
  comparer_et_finir 0
}

lancer_cas
