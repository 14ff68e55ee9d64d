#include "U_SUIVI.h"

void suivre_debut_tour(const T_TAB_LAB& /*tab_lab*/, const T_MAT_LAB& /*mat_lab*/,
                       std::int32_t /*nb_salles*/, std::int32_t /*souris*/,
                       const T_CHAT& /*chat*/) {}

void suivre_fin_tour(const T_TAB_LAB& /*tab_lab*/, const T_MAT_LAB& /*mat_lab*/,
                     std::int32_t /*nb_salles*/, std::int32_t /*souris*/, const T_CHAT& /*chat*/) {}
