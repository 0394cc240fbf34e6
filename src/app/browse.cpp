#include "app/browse.h"

int32_t PrevNationality = 0;
int32_t PrevTeam = 0;
int32_t Player_LB1 = 0;
int32_t Player_LB2 = 0;
int EnableDisable_LB1 = 0;
int EnableDisable_LB2 = 0;
