#!/bin/sh
# Runs terminal.py (the game on a pseudo-terminal) where Python 3 is found.
#   terminal.sh ARGUMENTS...   (see terminal.py)
if ! command -v python3 >/dev/null 2>&1; then
  echo "skipped: python3 is not installed (Debian package python3)"
  exit 77
fi
exec python3 "$(dirname "$0")/terminal.py" "$@"
