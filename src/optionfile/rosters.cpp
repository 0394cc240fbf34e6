#include "optionfile/rosters.h"

#include "app/browse.h"
#include "app/roster_edit.h"
#include "names/name_lookup.h"
#include "optionfile/nationalities.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <algorithm>
#include <array>
#include <string>

uint16_t F_GetTeamID(int flag, uint32_t index) {
  if (flag != 0) return ImageU16(TeamOffset(index) + TeamIdField);
  return ImageU16(RosterOffset(index) + RosterIdField);
}

uint32_t F_CountRosteredTeams() { return std::min(F_CountTeams(), F_CountRosters()); }

bool F_IsTeamIndex(int32_t team) { return team >= 0 && static_cast<uint32_t>(team) < F_CountRosteredTeams(); }

uint32_t F_GetTeamPlayerID(uint32_t team, uint32_t slot) { return ImageU32(RosterSlotOffset(team, slot)); }

uint8_t F_GetShirtNumber(uint32_t team, uint32_t slot) { return ImageU8(ShirtNumberOffset(team, slot)); }

bool F_IsEditableRosterTeam(int32_t team) {
  return (team >= 0 && team <= 55) || (team >= 167 && team <= 189) || team == 220 || team == 221;
}

// The three roster lists, side by side: position, player name, shirt number.
static const std::array<int, 3> RosterLists = {303, 304, 305};
using RosterRow = std::array<std::u16string, 3>;

// What the three lists show for one slot. A filled slot whose id is on no
// player record still gets its row, so that row n stays slot n for the
// roster commands; it shows the id it holds.
static RosterRow SlotRow(uint32_t team, uint32_t slot) {
  const uint32_t id = F_GetTeamPlayerID(team, slot);
  if (id == 0) return {u"...", u"...", u"..."};
  const std::u16string number = U16Number(F_GetShirtNumber(team, slot));
  const int32_t player = F_FindPlayer(id);
  if (player < 0) return {u"?", U16Format(u"[id %u]", {U16Number(id)}), number};
  const uint32_t index = static_cast<uint32_t>(player);
  return {TextOf(F_GetRegisteredPosition(index)), TextOf(F_GetPlayerName(index)), number};
}

// Back to the start of a roster's editing: nothing picked for a swap, no
// slot selected, only "unregister all" offered, and that only where allowed.
static void ResetRosterEditing(int32_t team) {
  UI_SetText(345, u"");
  UI_SetText(344, u"选择");
  Add = 1;
  UI_Enable(304, true);
  UI_Enable(330, true);
  for (int id : {341, 342, 343, 344, 335, 334}) UI_Enable(id, false);
  EnableDisable_LB2 = 0;
  if (F_IsEditableRosterTeam(team)) UI_Enable(343, true);
}

void F_LoadTeam(int32_t team) {
  if (!F_IsTeamIndex(team)) return;  // no team chosen, or none of this file: no roster to show
  const uint32_t roster = static_cast<uint32_t>(team);
  ResetRosterEditing(team);

  uint32_t occupied = 0;
  std::array<UiItems, RosterLists.size()> columns;
  for (uint32_t slot = 0; slot < RosterSlots; ++slot) {
    if (F_GetTeamPlayerID(roster, slot) != 0) ++occupied;
    const RosterRow row = SlotRow(roster, slot);
    for (size_t k = 0; k < RosterLists.size(); ++k) UI_AddItem(columns[k], row[k]);
  }
  for (size_t k = 0; k < RosterLists.size(); ++k) UI_ListFill(RosterLists[k], columns[k]);

  UI_SetText(330, U16Format(u"球队ID: (%u) 有 (%u) 球员。",
                            {U16Number(F_GetTeamID(0, roster)), U16Number(occupied)}));
}
