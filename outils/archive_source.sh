#!/bin/sh
# Makes the upstream tarball of the Debian source package,
# chat-souris_VERSION.orig.tar.xz, from a commit of the game without its
# debian/ folder, and prints its path. Any clone of the same commit makes
# the same bytes: git archive writes the files in the tree's order, owned
# by root, dated from the commit, and none of the clone's settings may
# change them (line ends, attributes, modes); xz on one thread at one
# level compresses them the same way everywhere.
#   sh outils/archive_source.sh [FOLDER [COMMIT]]
# FOLDER (default: the folder above the sources, where dpkg-buildpackage -S
# looks for it), COMMIT (default HEAD). VERSION is the project's version
# in that commit's CMakeLists.txt.
set -eu
sources=$(cd "$(dirname "$0")/.." && pwd)
dossier=$(cd "${1:-$sources/..}" && pwd)
commit=${2:-HEAD}
cd "$sources"
version=$(git show "$commit:CMakeLists.txt" |
  sed -n 's/^project(chat_souris VERSION \([0-9][0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "no version in $commit:CMakeLists.txt" >&2; exit 1; }
archive=$dossier/chat-souris_$version.orig.tar.xz
git -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null -c tar.umask=022 \
  archive --format=tar --prefix="chat-souris-$version/" "$commit" -- . ':(exclude)debian' |
  xz -T1 -6 -c >"$archive.part"
mv "$archive.part" "$archive"
printf '%s\n' "$archive"
