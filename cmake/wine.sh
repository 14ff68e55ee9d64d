#!/bin/sh
# Runs a program of the Windows build under wine, in a wine prefix of the
# game's own (made at the first run), with wine's own diagnostics silenced
# so that only the program's bytes reach its outputs.
#   sh cmake/wine.sh PROGRAM.exe [ARGUMENT...]
export WINEDEBUG=-all
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/chat_souris_wine}"
mkdir -p "$WINEPREFIX"
# Debian's wine has no preloader to reserve the address of the shared user
# data before the kernel places the program: with address-space randomisation
# on, a start now and then fails before the program runs. So randomisation is
# turned off for wine, where the system allows it (some containers refuse the
# call, and wine then runs as it is).
lanceur=wine
if setarch "$(uname -m)" -R true 2>/dev/null; then
  lanceur="setarch $(uname -m) -R wine"
fi
# The first program a wine server meets starts the prefix's services, which
# keep that program's outputs open as long as the server lives: whoever reads
# them (a test, CMake listing the tests) would wait for the server to end.
# So the one run that starts the server starts the services too, as the
# program will be started and with all its outputs elsewhere (a terminal
# too), while the others wait on the lock. The server stays 30 s after its
# last program, so that the next one starts at once.
flock -o "$WINEPREFIX/.demarrage" sh -c \
  'if wineserver -p30 </dev/null >/dev/null 2>&1; then $0 cmd /c exit </dev/null >/dev/null 2>&1; fi' \
  "$lanceur"
# shellcheck disable=SC2086 # the launcher is words, none with a blank
exec $lanceur "$@"
