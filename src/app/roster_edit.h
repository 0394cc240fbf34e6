#pragma once
// Roster editing: register, unregister, unregister all, swap, shirt number.
// Each command writes slot ids or shirt numbers of the roster of the team
// chosen in 302, at the slot chosen in 304, and shows the roster again.
#include <cstdint>

extern int Add;              // 1: the next press of 344 picks the first slot of a swap
extern uint8_t TeamPlayer1;  // the slot picked by that first press

void F_RegisterPlayer();        // 341: the player chosen in 301 into the slot
void F_UnregisterPlayer();      // 342: empties the slot
void F_UnregisterAllPlayers();  // 343: empties all 32 slots
void F_SelectOrSwap();          // 344: first press picks a slot, second press swaps
void F_ShirtNumberEntry();      // 334: any notification of the entry
void F_ApplyShirtNumber();      // 335: the entry's number into the slot
