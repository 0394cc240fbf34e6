#pragma once
// The game's nationalities and the registered-position abbreviations.
#include "platform/text.h"

#include <cstdint>

struct Nationality {
  const char16_t* name;  // Chinese name, as the choosers and the panel show it
  uint32_t code;         // the game's code; only the low 16 bits are compared; 255: none
};

constexpr int NationalityCount = 252;
// Not a row: no row carries the player's code. The choosers' "所有球员" item.
constexpr int NationalityNone = 252;
extern const Nationality Nationalities[NationalityCount];
extern const char16_t AllPlayersItem[];  // "所有球员"

// Index of the first row carrying player `index`'s code, or NationalityNone.
int F_GetNationality(uint32_t index);
// Index of the first row carrying `code` (low 16 bits), or NationalityNone.
int F_NationalityRowOfCode(uint32_t code);
// Whether the players list under filter `nationality` (a row, or
// NationalityNone for every player) lists player `player`.
bool F_IsListedUnder(int nationality, int32_t player);
// The abbreviation of player `index`'s registered position, in a new
// four-unit buffer owned by the caller.
OwnedText F_GetRegisteredPosition(uint32_t index);
