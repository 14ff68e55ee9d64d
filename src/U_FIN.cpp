#include "U_FIN.h"

#include <cstdlib>

void terminer_programme(int statut) { std::exit(statut); }
