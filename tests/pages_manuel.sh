#!/bin/sh
# Every manual page renders without a single groff warning.
#   pages_manuel.sh MAN_FOLDER
set -u
if ! command -v groff >/dev/null 2>&1; then
  echo "skipped: groff is not installed (Debian package groff-base)"
  exit 77
fi
echec=0
for page in "$1"/*.[1-9]; do
  avertissements=$(groff -man -ww -Tutf8 -z "$page" 2>&1)
  if [ $? != 0 ] || [ -n "$avertissements" ]; then
    echo "$page:"; echo "$avertissements"; echec=1
  fi
done
exit $echec
