#pragma once
// Team rosters: 32 slots of player ids and shirt numbers per team.
#include "optionfile/image.h"

#include <array>
#include <cstdint>
#include <string>

// Where slot `slot` (low 8 bits used) of roster `team` keeps its player id
// and its shirt number, for the commands that write them.
inline uint32_t RosterSlotOffset(uint32_t team, uint32_t slot) {
  return RosterOffset(team) + RosterSlotIdsField + 4 * (slot & 0xFF);
}
inline uint32_t ShirtNumberOffset(uint32_t team, uint32_t slot) {
  return RosterOffset(team) + RosterShirtNumbersField + (slot & 0xFF);
}

// Team id of team-table record `index` (flag != 0) or roster record `index`
// (flag == 0); 0xFFFF ends either table.
uint16_t F_GetTeamID(int flag, uint32_t index);
// Teams of the open file that have their roster record: teams 0 to n - 1.
uint32_t F_CountRosteredTeams();
// Whether `team` is a team of the open file with its roster record.
bool F_IsTeamIndex(int32_t team);
// Player id in slot `slot` (low 8 bits used) of roster `team`; 0: empty.
uint32_t F_GetTeamPlayerID(uint32_t team, uint32_t slot);
// Shirt number of slot `slot` (low 8 bits used) of roster `team`.
uint8_t F_GetShirtNumber(uint32_t team, uint32_t slot);
// Writes slot `slot`'s player id or shirt number of roster `team`.
void F_SetTeamPlayerID(uint32_t team, uint32_t slot, uint32_t id);
void F_SetShirtNumber(uint32_t team, uint32_t slot, uint8_t number);
// Whether team index `team` is one of EditableRosterTeams.
bool F_IsEditableRosterTeam(int32_t team);
// What the roster lists show for one slot: position, player name, shirt
// number; "..." three times for an empty slot.
using RosterSlotRow = std::array<std::u16string, 3>;
RosterSlotRow F_RosterSlotRow(uint32_t team, uint32_t slot);
// Shows roster `team` in lists 303, 304 and 305 and resets the roster
// editing controls. Row n of each list is always slot n.
void F_LoadTeam(int32_t team);
