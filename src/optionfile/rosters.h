#pragma once
// Team rosters: 32 slots of player ids and shirt numbers per team.
#include <cstdint>

// Team id of team-table record `index` (flag != 0) or roster record `index`
// (flag == 0); 0xFFFF ends either table.
uint16_t F_GetTeamID(int flag, uint32_t index);
// Player id in slot `slot` (low 8 bits used) of roster `team`; 0: empty.
uint32_t F_GetTeamPlayerID(uint32_t team, uint32_t slot);
// Whether team index `team` is one of EditableRosterTeams.
bool F_IsEditableRosterTeam(int32_t team);
// Index of the first player whose id is `id`, or -1.
int32_t F_FindPlayer(uint32_t id);
// Shows roster `team` in lists 303, 304 and 305 and resets the roster
// editing controls.
void F_LoadTeam(int32_t team);
