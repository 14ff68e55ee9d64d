// How the program ends. The game, the checker and the maker link U_FIN.cpp,
// which ends the process; the fuzz targets and their replay link
// fuzz/essai.cpp in its place, which throws instead, so that one run can
// follow another in the same process.
#pragma once

// Ends the program with this exit status; every end of the game comes here.
[[noreturn]] void terminer_programme(int statut);
