#!/bin/sh
# Every command the package's tests look up before they use it (the shell
# scripts' exiger, the Python scripts' shutil.which) is in the table below,
# under the package that holds it, the one exiger names; and that package
# is in debian/control's Build-Depends or is Essential, so that a build
# with only what the package asks for skips none of them for want of it.
# The scripts of the tests paquet.* (this one among them), which the
# package's build leaves out, and of the Windows build alone are not the
# package's tests.
#   paquet_commandes.sh SOURCE_FOLDER
# Skipped (status 77) without dpkg-query, which says what is Essential.
. "$(dirname "$0")/prologue.sh"
source=$(absolu "$1")
exiger dpkg-query dpkg
table='bash bash
groff groff-base
iconv libc-bin
prlimit util-linux
python3 python3
setfacl acl
setfattr attr
setpriv util-linux
strace strace
truncate coreutils'
echec=0
cd "$source/tests" || exit 1
scripts=$(find . \( -name '*.sh' -o -name '*.py' \) ! -name 'paquet_*' ! -name console_windows.py \
  ! -name prologue.sh | sort)

# Each lookup, "FILE COMMAND PACKAGE" (no package for shutil.which),
# comments left out.
# shellcheck disable=SC2086
recherches=$(awk '/^[[:space:]]*#/ { next }
  { for (i = 1; i < NF; i++) if ($i == "exiger") print FILENAME, $(i + 1), $(i + 2) }
  match($0, /shutil\.which\([^)]*\)/) {
    mot = substr($0, RSTART + 13, RLENGTH - 14)
    gsub(/["\047]/, "", mot)
    print FILENAME, mot
  }' $scripts)
[ -n "$recherches" ] || echouer "no lookup found in the tests"
printf '%s\n' "$recherches" | {
  while read -r fichier commande paquet; do
    case $commande in
      *[!_.+[:alnum:]-]*) echouer "$fichier: a command not named as a word: $commande"; continue ;;
    esac
    attendu=$(printf '%s\n' "$table" | awk -v c="$commande" '$1 == c { print $2 }')
    if [ -z "$attendu" ]; then
      echouer "$fichier: $commande is not in the table of commands"
    elif [ -n "$paquet" ] && [ "$paquet" != "$attendu" ]; then
      echouer "$fichier: exiger names $paquet for $commande, the table $attendu"
    fi
  done
  exit $echec
} || echec=1

# The Build-Depends, their names alone.
dependances=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$source/debian/control" | sed '$ { /^Build-Depends/!d }' |
  sed 's/^Build-Depends://' | tr ',' '\n' | awk 'NF { print $1 }')
for paquet in $(printf '%s\n' "$table" | awk '{ print $2 }' | sort -u); do
  printf '%s\n' "$dependances" | grep -qx "$paquet" && continue
  [ "$(dpkg-query -W -f='${Essential}' "$paquet" 2>/dev/null)" = yes ] && continue
  echouer "$paquet is neither in Build-Depends nor Essential"
done
exit $echec
