#!/bin/sh
# Runs a program of the Windows build under wine, in a wine prefix of the
# game's own (made at the first run), with wine's own diagnostics silenced
# so that only the program's bytes reach its outputs.
#   sh cmake/wine.sh PROGRAM.exe [ARGUMENT...]
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/chat_souris_wine}"
# The server stays 30 s after its last program, so that the next one starts
# at once.
wineserver -p30 >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wine cmd /c exit >/dev/null 2>&1
fi
exec wine "$@"
