#!/bin/sh
# Runs a program of the Windows build under wine, in a wine prefix of the
# game's own (made at the first run), with wine's own diagnostics silenced
# so that only the program's bytes reach its outputs.
#   sh cmake/wine.sh PROGRAM.exe [ARGUMENT...]
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/chat_souris_wine}"
# The server stays 5 minutes after its last program, longer than any gap
# between two programs of a test run: a server that ends and starts again
# between two of them starts the prefix's services anew, which is slow, and
# a program that starts as the server ends may fail. CI stops it at the end.
wineserver -p300 >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wine cmd /c exit >/dev/null 2>&1
fi
exec wine "$@"
