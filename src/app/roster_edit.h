#pragma once
// Roster editing: register, unregister, unregister all, swap, shirt number.
#include <cstdint>

extern int Add;              // 1: the next press of 344 picks the first slot of a swap
extern uint8_t TeamPlayer1;  // the slot picked by that first press
