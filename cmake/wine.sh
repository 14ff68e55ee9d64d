#!/bin/sh
# Runs a program of the Windows build under wine, in a wine prefix of the
# game's own (made at the first run), with wine's own diagnostics silenced
# so that only the program's bytes reach its outputs.
#   sh cmake/wine.sh PROGRAM.exe [ARGUMENT...]
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/chat_souris_wine}"
mkdir -p "$WINEPREFIX"
# The first program a wine server meets starts the prefix's services, which
# keep that program's outputs open as long as the server lives: whoever reads
# them (a test, CMake listing the tests) would wait for the server to end.
# So the one run that starts the server starts the services too, its outputs
# elsewhere, while the others wait on the lock. The server stays 30 s after
# its last program, so that the next one starts at once.
flock -o "$WINEPREFIX/.demarrage" sh -c \
  'if wineserver -p30 >/dev/null 2>&1; then wine cmd /c exit </dev/null >/dev/null 2>&1; fi'
# Debian's wine has no preloader to reserve the address of the shared user
# data before the kernel places the program: with address-space randomisation
# on, a start now and then fails before the program runs. So randomisation is
# turned off for wine, where the system allows it (some containers refuse the
# call, and wine then runs as it is).
if setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R wine "$@"
fi
exec wine "$@"
