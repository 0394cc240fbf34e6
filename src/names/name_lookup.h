#pragma once
// The names the editor shows for players and teams.
#include "platform/text.h"

#include <cstdint>

// The display name of player `index`: the real name for a player of the
// game's unlicensed national teams, a marker for fake players and for such a
// player the built-in table does not know, otherwise the in-game name.
// Every call returns a new 50-unit buffer owned by the caller.
OwnedText F_GetPlayerName(uint32_t index);
// The same into `out`, a buffer of NameBufferUnits units of the caller's:
// the players list asks for 30,000 names at once.
void F_PlayerNameInto(uint32_t index, char16_t* out);

// The display name of team `index`, or its stored name when the built-in
// table does not hold it. A new 50-unit buffer owned by the caller.
OwnedText F_GetTeamName(uint32_t index);
