#include "app/roster_edit.h"

int Add = 1;
uint8_t TeamPlayer1 = 0;
