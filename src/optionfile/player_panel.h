#pragma once
// The player panel: every field of one player's record, decoded and shown.
#include <cstdint>

extern int32_t CurrentPlayer;  // player index shown in the panel
extern int Duplicated;         // 1: the shown player shares the low 16 bits of his id

// Shows player `index` in the panel and enables its buttons by his class;
// an index that is not a player of the open file shows nothing.
void F_GetPlayerData(int32_t index);
