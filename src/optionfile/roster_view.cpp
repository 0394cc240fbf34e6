// The roster lists of the window: what F_RosterSlotRow says of each slot.
#include "app/browse.h"
#include "app/roster_edit.h"
#include "optionfile/rosters.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <array>
#include <string>

// The three roster lists, side by side: position, player name, shirt number.
static const std::array<int, 3> RosterLists = {303, 304, 305};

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
    const RosterSlotRow row = F_RosterSlotRow(roster, slot);
    for (size_t k = 0; k < RosterLists.size(); ++k) UI_AddItem(columns[k], row[k]);
  }
  for (size_t k = 0; k < RosterLists.size(); ++k) UI_ListFill(RosterLists[k], columns[k]);

  UI_SetText(330, U16Format(u"球队ID: (%u) 有 (%u) 球员。",
                            {U16Number(F_GetTeamID(0, roster)), U16Number(occupied)}));
}
