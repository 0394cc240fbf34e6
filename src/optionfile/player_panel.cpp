#include "optionfile/player_panel.h"

int32_t CurrentPlayer = 0;
int Duplicated = 0;
