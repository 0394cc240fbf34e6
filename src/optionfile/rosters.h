#pragma once
// Team rosters: 32 slots of player ids and shirt numbers per team.
#include "optionfile/image.h"

#include <cstdint>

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
// Whether team index `team` is one of EditableRosterTeams.
bool F_IsEditableRosterTeam(int32_t team);
// Shows roster `team` in lists 303, 304 and 305 and resets the roster
// editing controls. Row n of each list is always slot n.
void F_LoadTeam(int32_t team);
