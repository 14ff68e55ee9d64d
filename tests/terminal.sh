#!/bin/sh
# Runs terminal.py (the game on a pseudo-terminal) where Python 3 is found.
#   terminal.sh ARGUMENTS...   (see terminal.py)
. "$(dirname "$0")/prologue.sh"
exiger python3 python3
python3 "$essais/terminal.py" "$@"
